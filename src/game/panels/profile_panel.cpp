#include "game/panels/profile_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "assets/game_numbers.h"
#include "assets/object_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"

namespace game {

namespace {

// A stored count of shots as a whole number, kept as the number it is, since a 32-bit variable
// would wrap a count past 2^32. A count below zero counts no shots: with it, hits and misses
// could sum to nothing and the accuracy would divide by zero.
double shotCount(const engine::FieldValue& value) { return std::max(0.0, std::trunc(numberOf(value).value_or(0))); }

// A whole number in plain decimal digits, never with an exponent, however large.
std::string decimalText(double whole) {
  std::array<char, 400> text{};
  std::snprintf(text.data(), text.size(), "%.0f", whole);
  return text.data();
}

}  // namespace

std::int64_t accuracyPercent(double hits, double misses) {
  const double ratio = hits / (hits + misses);
  return static_cast<std::int64_t>(std::floor(ratio * 100 + 0.5));
}

std::string rankText(std::uint32_t medals) {
  if (medals >= 30) return "RANK: Master";
  if (medals >= 20) return "RANK: Expert";
  if (medals >= 10) return "RANK: Advanced";
  return "RANK: Novice";
}

std::string nextRankText(std::uint32_t medals) {
  constexpr std::pair<std::uint32_t, const char*> kNext[] = {{10, "ADVANCED"}, {20, "EXPERT"}, {30, "MASTER"}};
  for (const auto& [takes, rank] : kNext) {
    if (medals >= takes) continue;
    const std::uint32_t more = takes - medals;
    return std::to_string(more) + (more == 1 ? " MORE MEDAL" : " MORE MEDALS") + " FOR " + rank;
  }
  return "MASTER IS THE TOP RANK";
}

void fillProfilePanel(GameRoot& game) {
  using assets::numbers::kMedals;
  std::array<std::uint32_t, kMedals.size()> counts{};
  for (int category = 1; category <= assets::numbers::kScoredCategories; ++category) {
    for (int stage = 1; stage <= assets::numbers::kStagesPerCategory; ++stage) {
      const engine::FieldValue medal = game.save().field(medalKey(category, stage), save_keys::kMedalField);
      for (size_t m = 0; m < kMedals.size(); ++m) {
        if (storedEqual(medal, std::string(kMedals[m].word))) ++counts[m];
      }
    }
  }
  const double hits = shotCount(game.save().field(save_keys::kStatisticsRecord, save_keys::kHitsField));
  const double misses = shotCount(game.save().field(save_keys::kStatisticsRecord, save_keys::kMissesField));
  constexpr std::string_view kCountTexts[] = {paths::kBronzeCount, paths::kSilverCount, paths::kGoldCount};
  for (size_t m = 0; m < kMedals.size(); ++m) {
    setText(game, kCountTexts[m], std::string(kMedals[m].title) + ": " + std::to_string(counts[m]));
  }
  setText(game, paths::kShotsFired, "Shots fired: " + decimalText(hits + misses));
  setText(game, paths::kShotsHit, "Shots hit: " + decimalText(hits));
  setText(game, paths::kShotsMissed, "Shots missed: " + decimalText(misses));
  // No hit yet: the panel keeps its own text rather than claim 0 percent.
  if (hits != 0) setText(game, paths::kAccuracy, "Accuracy: " + std::to_string(accuracyPercent(hits, misses)) + "%");
  const std::uint32_t medals = counts[0] + counts[1] + counts[2];
  const std::string rank = rankText(medals);
  setText(game, assets::names::kRankText, rank);
  setText(game, assets::names::kNextRankText, nextRankText(medals));
  setText(game, paths::kProfileRank, rank);
}

}  // namespace game
