/*
 * Lets clicks change sensitivity, sound and vibration, and keeps the panel in line with what is
 * stored. The click handlers write the options record through storeOptions; refreshPanel, run as a
 * tick, reads the record back and sets the indicator, the lamps and the volume, so the sound and
 * vibration handlers touch no object themselves. Sensitivity and the two aim divisors also live in
 * GameState as working values, which wireOptionsPanel loads from the record.
 */
#include "game/panels/options_panel.h"

#include <array>
#include <string_view>

#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/kernel/wiring_table.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

using engine::EventKind;

constexpr ObjectHandler kSensitivityButtons[] = {
    {paths::kSensitivityUp, EventKind::Click, handlers::kSensUp1},
    {paths::kSensitivityDown, EventKind::Click, handlers::kSensDown1},
};

constexpr ObjectHandler kPanelButtons[] = {
    {paths::kCloseButton, EventKind::Click, handlers::kC1Click},
    {paths::kSoundOn, EventKind::Click, handlers::kSndOnGo},
    {paths::kSoundOff, EventKind::Click, handlers::kSndOffGo},
    {paths::kVibrationOn, EventKind::Click, handlers::kVibOnGo},
    {paths::kVibrationOff, EventKind::Click, handlers::kVibOffGo},
};

constexpr double kDimmed = 0.3;
constexpr double kLit = 1.0;

// The indicator's y by sensitivity 10, 20, ... 100; between 50 and 60 the step is 19.
constexpr std::array<double, 10> kIndicatorY = {161, 143, 125, 107, 89, 70, 52, 34, 16, -2};

engine::FieldValue option(GameRoot& game, const char* field) {
  return game.save().field(save_keys::kOptionsRecord, field);
}

// Sensitivity, divisors, and the switch fields as they stand (or as changed).
void storeOptions(GameRoot& game, engine::Record changes = {}) {
  const GameState& s = game.state();
  // These three are stored as numbers, although the created record holds them as texts such as
  // "50"; wireOptionsPanel reads them back through toWholeNumber.
  changes.emplace(save_keys::kSensitivityField, static_cast<double>(s.knobTravel));
  changes.emplace(save_keys::kSpeedXField, static_cast<double>(s.aimDivisorX));
  changes.emplace(save_keys::kSpeedYField, static_cast<double>(s.aimDivisorY));
  game.save().replace(save_keys::kOptionsRecord, changes);
}

// The working values are 32-bit and a stored step can sit at the limit; they wrap there as the
// variables do, without the signed overflow that C++ leaves undefined.
std::int32_t stepped(std::int32_t value, std::int64_t step) {
  // The sum is made in 64 bits, and a double holds it exactly: 2147483647 plus 10 reaches
  // toWholeNumber as 2147483657 and wraps to -2147483639.
  return toWholeNumber(static_cast<double>(std::int64_t{value} + step));
}

void stepSensitivity(GameRoot& game, int direction) {
  GameState& s = game.state();
  // Sensitivity and divisors move in opposite directions: one step up from 50, 6 and 6 gives 60, 5
  // and 5. The range is not checked here; enforceLimits governs it by switching the buttons' mouse
  // input.
  s.knobTravel = stepped(s.knobTravel, 10 * direction);
  s.aimDivisorX = stepped(s.aimDivisorX, -direction);
  s.aimDivisorY = stepped(s.aimDivisorY, -direction);
  // Store before showing: showSensitivity reads the record, not GameState, so the other order
  // would show the old value.
  storeOptions(game);
  showSensitivity(game);
}

// The lit button of a pair shows the setting; a value that is neither leaves both as they are.
void lightSwitch(GameRoot& game, const engine::FieldValue& value, double onValue, std::string_view onPath,
                 std::string_view offPath) {
  // Off is 0 for both settings, but on is 1 for sound and 50 for vibration, which is why the
  // caller passes onValue.
  if (storedEqual(value, 0.0)) {
    setAlpha(game, onPath, kDimmed);
    setAlpha(game, offPath, kLit);
  } else if (storedEqual(value, onValue)) {
    setAlpha(game, onPath, kLit);
    setAlpha(game, offPath, kDimmed);
  }
}

void refreshPanel(GameRoot& game) {
  const engine::FieldValue sens = option(game, save_keys::kSensitivityField);
  if (engine::Node* indicator = game.find(paths::kSensitivityIndicator)) {
    for (size_t i = 0; i < kIndicatorY.size(); ++i) {
      // Sensitivity 10 matches at i = 0 and gives y 161, 60 matches at i = 5 and gives y 70. A
      // value between the steps, such as 55, matches nothing and leaves the indicator where it
      // stands.
      if (storedEqual(sens, static_cast<double>((i + 1) * 10))) indicator->y = kIndicatorY[i];
    }
  }
  const engine::FieldValue sound = option(game, save_keys::kSoundField);
  lightSwitch(game, sound, 1, paths::kSoundOn, paths::kSoundOff);
  lightSwitch(game, option(game, save_keys::kVibrationField), 50, paths::kVibrationOn, paths::kVibrationOff);
  if (game.services().sound) {
    // The sound setting doubles as the volume, 0 or 1 from the panel's buttons; if the field does
    // not read as a number, the volume is left alone.
    if (const auto volume = numberOf(sound)) game.services().sound->setVolume(*volume);
  }
}

void enforceLimits(GameRoot& game) {
  const std::int32_t radius = game.state().knobTravel;
  // Up works through 80 and down works from 20, so in steps of ten the buttons come to rest at 90
  // and 10.
  if (engine::Node* up = game.find(paths::kSensitivityUp)) up->mouseEnabled = radius <= 80;
  if (engine::Node* down = game.find(paths::kSensitivityDown)) down->mouseEnabled = radius >= 20;
}

}  // namespace

void defineOptionsHandlers(GameRoot& game) {
  // The handlers capture game by reference, so it must outlive them.
  game.define(handlers::kSensUp1, [&game] { stepSensitivity(game, +1); });
  game.define(handlers::kSensDown1, [&game] { stepSensitivity(game, -1); });
  game.define(handlers::kSndOnGo, [&game] { storeOptions(game, {{save_keys::kSoundField, 1.0}}); });
  game.define(handlers::kSndOffGo, [&game] { storeOptions(game, {{save_keys::kSoundField, 0.0}}); });
  game.define(handlers::kVibOnGo, [&game] { storeOptions(game, {{save_keys::kVibrationField, 50.0}}); });
  game.define(handlers::kVibOffGo, [&game] { storeOptions(game, {{save_keys::kVibrationField, 0.0}}); });
  game.define(handlers::kUgScore1, [&game] { enforceLimits(game); });
  game.define(handlers::kStrelica1, [&game] { refreshPanel(game); });
}

void attachOptionsPanelHooks(GameRoot& game) {
  game.screens().onCreate(assets::names::kOptionsPanel, [&game](engine::Node&) { game.addTick(handlers::kUgScore1); });
}

void showSensitivity(GameRoot& game) {
  setText(game, paths::kSensitivityText, showText(option(game, save_keys::kSensitivityField)));
}

void wireOptionsPanel(GameRoot& game) {
  GameState& s = game.state();
  wire(game, kSensitivityButtons);
  // Load these before any click is handled: stepSensitivity counts on from them, and storeOptions
  // writes all three even when only sound or vibration changes.
  s.knobTravel = toWholeNumber(option(game, save_keys::kSensitivityField));
  s.aimDivisorX = toWholeNumber(option(game, save_keys::kSpeedXField));
  s.aimDivisorY = toWholeNumber(option(game, save_keys::kSpeedYField));
  // Take kC2Click off the close button before kPanelButtons puts kC1Click on it, so that the two
  // are not left registered together.
  game.off(paths::kCloseButton, EventKind::Click, handlers::kC2Click);
  wire(game, kPanelButtons);
  game.addTick(handlers::kStrelica1);
}

}  // namespace game
