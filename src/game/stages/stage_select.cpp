/*
 * Prepares the select screen of a scored category and decides which stage buttons respond. Entry
 * first closes the stages after the first, then a tick handler reopens those whose previous stage
 * has a high enough stored score. No separate unlocked flag is used here: the saved best scores
 * decide. The openers and unlockers are defined by name, and entry registers them under those same
 * names.
 */
#include "game/stages/stage_select.h"

#include <iterator>
#include <string>

#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "assets/screen_numbers.h"
#include "game/economy/purse.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"
#include "game/stages/stage_cleanup.h"

namespace game {
namespace {

using assets::numbers::kStagesPerCategory;
using engine::EventKind;

// This only dims a button; whether it responds depends on its click handler.
constexpr double kClosedAlpha = 0.3;

std::string suffixOf(int category) { return assets::categorySuffix(category); }
std::string button(int stage) { return assets::names::stageButton(stage); }
HandlerName opener(int category, int stage) { return handlers::stageOpener(category, stage); }

engine::FieldValue best(GameRoot& game, int category, int stage) {
  return game.save().field(scoreKey(category), scoreField(category, stage));
}

// The loop stops before the last stage, which has no next one to open.
void openEarnedStages(GameRoot& game, int category) {
  // Scores are whole points, so exceeding one less is reaching the unlock score.
  for (int stage = 1; stage < kStagesPerCategory; ++stage) {
    // A low score skips only its own successor. If stage 3 falls short but stage 5 qualifies,
    // stage 4 stays closed and stage 6 opens.
    if (!storedGreater(best(game, category, stage), assets::numbers::kUnlockScore - 1.0)) continue;
    const std::string next = button(stage + 1);
    setAlpha(game, next, 1);
    game.on(next, EventKind::Click, opener(category, stage + 1));
  }
}

void showMedals(GameRoot& game, int category) {
  static const char* const kIcons[] = {assets::names::kMedalIcon1, assets::names::kMedalIcon2,
                                       assets::names::kMedalIcon3};
  for (int stage = 1; stage <= kStagesPerCategory; ++stage) {
    for (const char* icon : kIcons) {
      setAlpha(game, button(stage) + "/" + icon, 0);
    }
  }
  // The icons were all hidden above, so a stage whose stored medal matches no word shows none, and
  // an icon from an earlier visit cannot linger.
  for (int stage = 1; stage <= kStagesPerCategory; ++stage) {
    const engine::FieldValue medal = game.save().field(medalKey(category, stage), save_keys::kMedalField);
    // Icon m is paired with kMedals[m] by position, so the two lists must keep the same order.
    for (size_t m = 0; m < std::size(kIcons); ++m) {
      if (!storedEqual(medal, std::string(assets::numbers::kMedals[m].word))) continue;
      setAlpha(game, button(stage) + "/" + kIcons[m], 1);
    }
  }
}

}  // namespace

void defineStageSelectHandlers(GameRoot& game) {
  for (int category = 1; category <= assets::numbers::kScoredCategories; ++category) {
    for (int stage = 1; stage <= kStagesPerCategory; ++stage) {
      const std::string label = assets::stageLabel(category, stage);
      // The label is captured by value because the loop's string is gone by the time the click
      // comes.
      game.define(opener(category, stage), [&game, label] { game.moveTo(label); });
    }
    game.define(handlers::stageUnlocker(category), [&game, category] { openEarnedStages(game, category); });
  }
}

void enterStageSelect(GameRoot& game, int category) {
  setX(game, assets::names::kRewardButton, assets::layout::kRewardStageSelectX);
  game.on(paths::kExitButton, EventKind::Click, handlers::stageExit(category));
  // Removes the tick handlers of every stage row in this category, so entry need not know which
  // stage was just left. It runs before this screen adds its own unlock tick.
  clearStageWiring(game, category);
  showCoins(game);
  // Stage 1 has no earlier score to depend on, so it is never dimmed and gets its click handler
  // unconditionally below.
  for (int stage = 2; stage <= kStagesPerCategory; ++stage) {
    setAlpha(game, button(stage), kClosedAlpha);
  }
  for (int stage = 1; stage <= kStagesPerCategory; ++stage) {
    const std::string text = assets::names::bestScoreText(stage, suffixOf(category));
    setText(game, text, showText(best(game, category, stage)) + "pts");
  }
  game.on(button(1), EventKind::Click, opener(category, 1));
  // Buttons opened on an earlier visit lose their click handler here, which matches the dimming
  // above. The unlock tick then restores both for the stages that were earned.
  for (int stage = 2; stage <= kStagesPerCategory; ++stage)
    game.off(button(stage), EventKind::Click, opener(category, stage));
  game.addTick(handlers::stageUnlocker(category));
  game.on(assets::names::kBackButton, EventKind::Click, handlers::kBack1aClick);
  game.on(assets::names::kMainMenuButton, EventKind::Click, handlers::kMenu1aClick);
  game.on(assets::names::kInfoButton, EventKind::Click, handlers::infoShow(1));
  game.on(assets::names::kInfoPanel, EventKind::Click, handlers::infoHide(1));
  showMedals(game, category);
}

}  // namespace game
