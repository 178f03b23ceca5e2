/*
 * Judges a finished timed run by its milliseconds: timedStage finds the stage's row by label, and
 * recordTimedRun compares the run with the stored best, writes it when faster, then shows the
 * medal. Record and medal are decided apart, so a run slower than the best can still earn a medal,
 * and a new best can earn none.
 */
#include "game/bonus/timed_stages.h"

#include <array>
#include <optional>
#include <string>

#include "assets/object_names.h"
#include "engine/text.h"
#include "game/kernel/game_root.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

constexpr std::array<TimedStage, 3> kTimedStages = {{
    // The gap of lev1e between 11000 and 12000 ms, where no medal is earned, is the stage's own.
    {"lev1e", assets::names::kEndCounter2, 10, kBestTimeLev1e, {15000, 20000, 12000, 15000, 11000}},
    {"lev3e", assets::names::kEndCounter2, 7, kBestTimeLev3e, {12000, 15000, 9000, 12000, 9000}},
    {"lev4e", assets::names::kEndCounter3, 8, kBestTimeLev4e, {12000, 15000, 8000, 12000, 8000}},
}};

// An empty text counts as no stored time, just as a missing value does, so the first run on a
// stage is a record.
bool isAbsent(const engine::StoredValue& stored) {
  if (std::holds_alternative<std::monostate>(stored)) return true;
  const auto* text = std::get_if<std::string>(&stored);
  return text && text->empty();
}

// Milliseconds against milliseconds: the shown texts wrap their minutes after an hour, so
// comparing them would let a run of over an hour beat any stored time.
bool beatsBestTime(GameRoot& game, const BestTimeKeys& keys, std::int32_t ms) {
  const std::string key(keys.milliseconds);
  const engine::StoredValue stored = game.save().readPlain(key);
  if (isAbsent(stored)) return true;
  const std::optional<double> best = numberOf(fieldOf(stored));
  if (!best) {
    game.log("Best time " + key + " holds no number of milliseconds: this run's time takes its place");
    return true;
  }
  // Strictly less: a run that equals the stored time is not a new best.
  return ms < *best;
}

// The panel's text is preferred so that the saved time reads exactly as the player saw it; without
// a panel the text is made from ms.
std::string shownTime(GameRoot& game, std::int32_t ms) {
  if (const engine::Text* panel = engine::asText(game.find(paths::kFinalTime))) return panel->text;
  return toTimeCode(ms);
}

// The enum's value doubles as the icon number, so the order of TimeMedal matters: Silver is 2,
// which shows med2 and hides med1 and med3. None leaves the icons as they are.
void showTimeMedal(GameRoot& game, TimeMedal medal) {
  if (medal == TimeMedal::None) return;
  const int earned = static_cast<int>(medal);
  for (int icon = 1; icon <= 3; ++icon) {
    setAlpha(game, "finish1/med" + std::to_string(icon), icon == earned ? 1 : 0);
  }
}

}  // namespace

const TimedStage* timedStage(std::string_view label) {
  for (const TimedStage& stage : kTimedStages) {
    if (stage.label == label) return &stage;
  }
  return nullptr;
}

// Lower limits are excluded and upper ones included: on lev1e 12000 ms earns nothing, 12001 and
// 15000 earn silver, and 15001 earns bronze.
TimeMedal timeMedal(const TimedStage& stage, double ms) {
  const TimeMedalLimits& m = stage.medals;
  if (ms <= m.goldTo) return TimeMedal::Gold;
  if (ms > m.silverFrom && ms <= m.silverTo) return TimeMedal::Silver;
  if (ms > m.bronzeFrom && ms <= m.bronzeTo) return TimeMedal::Bronze;
  return TimeMedal::None;
}

void recordTimedRun(GameRoot& game, const TimedStage& stage, std::int32_t ms) {
  if (beatsBestTime(game, stage.keys, ms)) {
    game.save().writeBestTime(std::string(stage.keys.text), std::string(stage.keys.milliseconds), shownTime(game, ms),
                              ms);
    setAlpha(game, paths::kNewBest, 1);
  }
  showTimeMedal(game, timeMedal(stage, ms));
}

}  // namespace game
