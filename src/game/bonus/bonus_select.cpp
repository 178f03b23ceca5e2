/*
 * Fills in the bonus range's select screen and defines the handlers its stage buttons run. On each
 * entry, enterBonusSelect attaches handlers by name and writes best times, coins, hits and medals
 * from the save. The stage openers must already be in GameRoot's catalogue by then, so
 * defineBonusHandlers has to run first. Three stages are ranked by time through timedStage; stage
 * 2 is ranked by hits and takes its own path for both its text and its medal.
 */
#include "game/bonus/bonus_select.h"

#include <array>
#include <optional>
#include <string>

#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "assets/screen_numbers.h"
#include "game/bonus/end_counters.h"
#include "game/bonus/stopwatch.h"
#include "game/bonus/target_clips.h"
#include "game/bonus/timed_stages.h"
#include "game/economy/purse.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/best_time.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"
#include "game/stages/stage_cleanup.h"

namespace game {
namespace {

using engine::EventKind;

using assets::numbers::kBonusCategory;
using assets::numbers::kBonusStages;

// The timed stages by their button, with the texts their best time goes to.
struct TimedButton {
  // Builds the button's path. Stage 2 has no row because it keeps hits, not a time.
  int stage;
  // Must be a label timedStage knows, as both loops over the table dereference its result
  // directly.
  std::string_view label;
  const char* timeText;
  const char* msText;
};

constexpr std::array<TimedButton, 3> kTimedButtons = {{
    {1, "lev1e", assets::names::kBestTime1, assets::names::kBestMillis1},
    {3, "lev3e", assets::names::kBestTime3, assets::names::kBestMillis3},
    {4, "lev4e", assets::names::kBestTime4, assets::names::kBestMillis4},
}};

std::string button(int stage) { return assets::names::stageButton(stage); }
HandlerName opener(int stage) { return handlers::stageOpener(kBonusCategory, stage); }

// A stored best time as a field; no text form (nothing, an empty text, a record) counts as none.
std::optional<engine::FieldValue> storedTime(GameRoot& game, std::string_view key) {
  const engine::FieldValue value = fieldOf(game.save().readPlain(std::string(key)));
  if (std::holds_alternative<engine::NoValue>(value)) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&value); text && text->empty()) return std::nullopt;
  return value;
}

void showBestTimes(GameRoot& game) {
  for (const TimedButton& b : kTimedButtons) {
    const TimedStage* stage = timedStage(b.label);
    // The saved text alone decides whether a best time exists; without it both fields get their
    // defaults, even if a millisecond value is stored.
    const std::optional<engine::FieldValue> shown = storedTime(game, stage->keys.text);
    if (!shown) {
      setText(game, b.timeText, std::string(kNoBestTimeText));
      setText(game, b.msText, "0");
      continue;
    }
    setText(game, b.timeText, showText(*shown));
    setText(game, b.msText, showText(fieldOf(game.save().readPlain(std::string(stage->keys.milliseconds)))));
  }
}

void lightMedal(GameRoot& game, int stage, int medal) {
  // Medals count from 1 to match the icon names, so 0, for no medal, lights nothing; medal 2 shows
  // med2 under the stage's button.
  if (medal > 0) setAlpha(game, button(stage) + "/med" + std::to_string(medal), 1);
}

// Every icon is hidden first, because the later steps only light icons and a stage without a medal
// must show none.
void showMedals(GameRoot& game) {
  for (int stage = 1; stage <= kBonusStages; ++stage) {
    for (int icon = 1; icon <= static_cast<int>(assets::numbers::kMedals.size()); ++icon)
      setAlpha(game, button(stage) + "/med" + std::to_string(icon), 0);
  }
  for (const TimedButton& b : kTimedButtons) {
    const TimedStage* stage = timedStage(b.label);
    const std::optional<double> ms = numberOf(fieldOf(game.save().readPlain(std::string(stage->keys.milliseconds))));
    // The enum's order supplies the icon number: None is 0, Bronze 1, Silver 2 and Gold 3.
    // Reordering TimeMedal would light the wrong icon.
    if (ms) lightMedal(game, b.stage, static_cast<int>(timeMedal(*stage, *ms)));
  }
  const engine::FieldValue hits = game.save().field(medalKey(kBonusCategory, 2), save_keys::kMedalField);
  for (size_t m = 0; m < assets::numbers::kMedals.size(); ++m) {
    // Stage 2 stores its medal as a word, and the word's index in kMedals plus one is the icon: a
    // match at index 0 lights med1.
    if (storedEqual(hits, std::string(assets::numbers::kMedals[m].word))) lightMedal(game, 2, static_cast<int>(m) + 1);
  }
}

}  // namespace

void defineBonusHandlers(GameRoot& game) {
  defineStopwatchHandlers(game);
  for (int stage = 1; stage <= kBonusStages; ++stage) {
    const std::string label = "lev" + std::to_string(stage) + "e";
    // The label is captured by value, since the loop's string is gone by the time the button is
    // clicked. Stage 3 moves to "lev3e".
    game.define(opener(stage), [&game, label] { game.moveTo(label); });
  }
}

void attachBonusHooks(GameRoot& game) {
  attachStopwatchHooks(game);
  attachEndCounterHooks(game);
  attachTargetClipHooks(game);
}

void enterBonusSelect(GameRoot& game) {
  setX(game, assets::names::kRewardButton, assets::layout::kRewardStageSelectX);
  for (int category = 2; category <= kBonusCategory; ++category) {
    const std::string l = assets::categorySuffix(category);
    game.on(assets::names::kInfoButton + l, EventKind::Click, handlers::infoShow(category));
    game.on(assets::names::kInfoPanel + l, EventKind::Click, handlers::infoHide(category));
  }
  game.on(paths::kExitButton, EventKind::Click, handlers::stageExit(kBonusCategory));
  showBestTimes(game);
  // Closing the options panel here must start no stopwatch.
  game.off(paths::kCloseButton, EventKind::Click, handlers::kC2Click);
  clearStageWiring(game, kBonusCategory);
  showCoins(game);
  setText(game, assets::names::kBestHits2,
          showText(game.save().field(scoreKey(kBonusCategory), scoreField(kBonusCategory, 2))) + " hits");
  // Every bonus stage is open from the start.
  game.on(assets::names::kBackButton, EventKind::Click, handlers::kBack1aClick);
  game.on(assets::names::kMainMenuButton, EventKind::Click, handlers::kMenu1aClick);
  for (int stage = 1; stage <= kBonusStages; ++stage) game.on(button(stage), EventKind::Click, opener(stage));
  showMedals(game);
}

}  // namespace game
