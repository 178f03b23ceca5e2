#include "game/panels/profile_panel.h"

#include <cmath>

#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"
#include "game/shell/placed_objects.h"

namespace game {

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

void fillProfilePanel(GameRoot& game) {
  GameState& s = game.state();
  s.statsB = s.statsS = s.statsG = 0;
  for (int category = 1; category <= 4; ++category) {
    for (int stage = 1; stage <= 10; ++stage) {
      const engine::FieldValue medal = game.save().field(medalKey(category, stage), "medal1");
      if (storedEqual(medal, std::string("bronze"))) ++s.statsB;
      if (storedEqual(medal, std::string("silver"))) ++s.statsS;
      if (storedEqual(medal, std::string("gold"))) ++s.statsG;
    }
  }
  // Counts are shown as the numbers they are: a 32-bit variable would wrap a count past 2^32.
  const double hits = std::trunc(numberOf(game.save().field("levelSt1", "SF1")).value_or(0));
  const double misses = std::trunc(numberOf(game.save().field("levelSt1", "SM1")).value_or(0));
  setText(game, "profile1b/mb1", "Bronze: " + std::to_string(s.statsB));
  setText(game, "profile1b/ms1", "Silver: " + std::to_string(s.statsS));
  setText(game, "profile1b/mg1", "Gold: " + std::to_string(s.statsG));
  setText(game, "profile1b/tsf1", "Shots fired: " + showText(hits + misses));
  setText(game, "profile1b/sh1", "Shots hit: " + showText(hits));
  setText(game, "profile1b/sm1", "Shots missed: " + showText(misses));
  // No hit yet: the panel keeps its own text rather than claim 0 percent.
  if (hits != 0) setText(game, "profile1b/acc1", "Accuracy: " + std::to_string(accuracyPercent(hits, misses)) + "%");
  const std::string rank = rankText(s.statsB + s.statsS + s.statsG);
  setText(game, "rank1a", rank);
  setText(game, "profile1b/rankIN1", rank);
}

}  // namespace game
