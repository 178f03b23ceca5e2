#include "game/score/stage_results.h"

#include <array>
#include <string>

#include "assets/game_numbers.h"
#include "assets/object_names.h"
#include "assets/screen_numbers.h"
#include "engine/clip.h"
#include "engine/text.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

using assets::numbers::kMedals;

// A stage with result handlers: every scored stage, and the hits stage of the bonus range.
struct ResultStage {
  int category;
  int stage;
  std::array<double, 3> thresholds;  // the score must exceed these for bronze, silver, gold
  bool paysCoins;
  // Where the stage's best and medal are kept, worked out once rather than on every tick.
  std::string scoreKey = game::scoreKey(category);
  std::string scoreField = game::scoreField(category, stage);
  std::string medalKey = game::medalKey(category, stage);
};

// A scored stage's thresholds: scores are whole points, so exceeding one less is reaching a medal.
constexpr std::array<double, kMedals.size()> kScoredThresholds = {kMedals[0].score - 1.0, kMedals[1].score - 1.0,
                                                                  kMedals[2].score - 1.0};

void showLiveResult(GameRoot& game, const ResultStage& r) {
  const std::uint32_t s = game.state().stageScore;
  setText(game, assets::names::kScoreText, std::to_string(s));
  setText(game, paths::kFinalScore, std::to_string(s));
  if (r.paysCoins)
    setText(game, paths::kResultEarnings, showText(game.save().field(r.medalKey, save_keys::kEarningsField)) + "/100");
  // The icons follow this run's score alone.
  const auto& t = r.thresholds;
  if (s > t[0] && s <= t[1]) setAlpha(game, paths::kResultMedal1, 1);
  if (s > t[1] && s <= t[2]) {
    setAlpha(game, paths::kResultMedal2, 1);
    setAlpha(game, paths::kResultMedal1, 0);
  }
  if (s > t[2]) {
    setAlpha(game, paths::kResultMedal3, 1);
    setAlpha(game, paths::kResultMedal2, 0);
    setAlpha(game, paths::kResultMedal1, 0);
  }
}

void saveResult(GameRoot& game, const ResultStage& r) {
  const double s = game.state().stageScore;
  SaveData& save = game.save();
  // A kill between a medal and its coins would lose them for good, since the medal's step never
  // runs again; the best score, the medal records and the purse of one tick land together.
  const auto together = save.batch();
  if (s != 0 && storedGreater(s, save.field(r.scoreKey, r.scoreField))) {
    save.replace(r.scoreKey, {{r.scoreField, s}});
    setAlpha(game, paths::kNewBest, 1);
  }
  // Each step sees the medal as the step before left it, so one tick may climb several.
  for (size_t i = 0; i < kMedals.size(); ++i) {
    const assets::numbers::Medal& medal = kMedals[i];
    const char* from = i == 0 ? assets::numbers::kNoMedal : kMedals[i - 1].word;
    if (!(s > r.thresholds[i]) || !storedEqual(save.field(r.medalKey, save_keys::kMedalField), std::string(from)))
      continue;
    if (engine::Clip* notice = engine::asClip(game.find(assets::names::kMedalNotice)))
      notice->gotoAndPlay(std::string(medal.notice));
    if (!r.paysCoins) {
      save.replace(r.medalKey, {{save_keys::kMedalField, std::string(medal.word)}});
      continue;
    }
    const double coins = medal.coins;
    const double earned = numberOf(save.field(r.medalKey, save_keys::kEarningsField)).value_or(0);
    save.replace(r.medalKey,
                 {{save_keys::kMedalField, std::string(medal.word)}, {save_keys::kEarningsField, earned + coins}});
    const double purse = numberOf(save.field(save_keys::kPurseRecord, save_keys::kCoinsField)).value_or(0);
    save.replace(save_keys::kPurseRecord, {{save_keys::kCoinsField, purse + coins}});
  }
}

void defineFor(GameRoot& game, const ResultStage& r) {
  game.define(handlers::liveResult(r.category, r.stage), [&game, r] { showLiveResult(game, r); });
  game.define(handlers::resultSaver(r.category, r.stage), [&game, r] { saveResult(game, r); });
}

}  // namespace

void defineStageResults(GameRoot& game) {
  for (int category = 1; category <= assets::numbers::kScoredCategories; ++category) {
    for (int stage = 1; stage <= assets::numbers::kStagesPerCategory; ++stage)
      defineFor(game, {category, stage, kScoredThresholds, true});
  }
  // The bonus range's hits stage: its medals take more than 0, 2 and 4 hits and pay nothing.
  defineFor(game, {assets::numbers::kBonusCategory, 2, {0, 2, 4}, false});
}

}  // namespace game
