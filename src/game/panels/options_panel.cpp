#include "game/panels/options_panel.h"

#include <array>

#include "game/save/save_keys.h"
#include "game/save/stored_values.h"
#include "game/shell/game_root.h"
#include "game/shell/placed_objects.h"

namespace game {
namespace {

using engine::EventKind;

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
  changes.emplace(save_keys::kSensitivityField, static_cast<double>(s._radius));
  changes.emplace(save_keys::kSpeedXField, static_cast<double>(s._speedSensX));
  changes.emplace(save_keys::kSpeedYField, static_cast<double>(s._speedSensY));
  game.save().replace(save_keys::kOptionsRecord, changes);
}

// The working values are 32-bit and a stored step can sit at the limit; they wrap there as the
// variables do, without the signed overflow that C++ leaves undefined.
std::int32_t stepped(std::int32_t value, std::int64_t step) {
  return toWholeNumber(static_cast<double>(std::int64_t{value} + step));
}

void stepSensitivity(GameRoot& game, int direction) {
  GameState& s = game.state();
  s._radius = stepped(s._radius, 10 * direction);
  s._speedSensX = stepped(s._speedSensX, -direction);
  s._speedSensY = stepped(s._speedSensY, -direction);
  storeOptions(game);
  showSensitivity(game);
}


// The lit button of a pair shows the setting; a value that is neither leaves both as they are.
void lightSwitch(GameRoot& game, const engine::FieldValue& value, double onValue, const char* onPath,
                 const char* offPath) {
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
  if (engine::Node* indicator = game.find("menu99/strelica1")) {
    for (size_t i = 0; i < kIndicatorY.size(); ++i) {
      if (storedEqual(sens, static_cast<double>((i + 1) * 10))) indicator->y = kIndicatorY[i];
    }
  }
  const engine::FieldValue sound = option(game, save_keys::kSoundField);
  lightSwitch(game, sound, 1, "menu99/sndON", "menu99/sndOFF");
  lightSwitch(game, option(game, save_keys::kVibrationField), 50, "menu99/vibON", "menu99/vibOFF");
  if (game.services().sound) {
    if (const auto volume = numberOf(sound)) game.services().sound->setVolume(*volume);
  }
}

void enforceLimits(GameRoot& game) {
  const std::int32_t radius = game.state()._radius;
  if (engine::Node* up = game.find("menu99/sensUP")) up->mouseEnabled = radius <= 80;
  if (engine::Node* down = game.find("menu99/sensDOWN")) down->mouseEnabled = radius >= 20;
}

}  // namespace

void defineOptionsHandlers(GameRoot& game) {
  game.define("SensUP1", [&game] { stepSensitivity(game, +1); });
  game.define("sensDOWN1", [&game] { stepSensitivity(game, -1); });
  game.define("sndONGO", [&game] { storeOptions(game, {{save_keys::kSoundField, 1.0}}); });
  game.define("sndOFFGO", [&game] { storeOptions(game, {{save_keys::kSoundField, 0.0}}); });
  game.define("vibONGO", [&game] { storeOptions(game, {{save_keys::kVibrationField, 50.0}}); });
  game.define("vibOFFGO", [&game] { storeOptions(game, {{save_keys::kVibrationField, 0.0}}); });
  game.define("UGscore1", [&game] { enforceLimits(game); });
  game.define("Strelica1", [&game] { refreshPanel(game); });
}

void attachOptionsPanelHooks(GameRoot& game) {
  game.screens().onCreate("menu99", [&game](engine::Node&) { game.addTick("UGscore1"); });
}

void showSensitivity(GameRoot& game) {
  setText(game, "menu99/sensText", showText(option(game, save_keys::kSensitivityField)));
}

void wireOptionsPanel(GameRoot& game) {
  GameState& s = game.state();
  game.on("menu99/sensUP", EventKind::Click, "SensUP1");
  game.on("menu99/sensDOWN", EventKind::Click, "sensDOWN1");
  s._radius = toWholeNumber(option(game, save_keys::kSensitivityField));
  s._speedSensX = toWholeNumber(option(game, save_keys::kSpeedXField));
  s._speedSensY = toWholeNumber(option(game, save_keys::kSpeedYField));
  game.off("menu99/close1", EventKind::Click, "c2Click");
  game.on("menu99/close1", EventKind::Click, "c1Click");
  game.on("menu99/sndON", EventKind::Click, "sndONGO");
  game.on("menu99/sndOFF", EventKind::Click, "sndOFFGO");
  game.on("menu99/vibON", EventKind::Click, "vibONGO");
  game.on("menu99/vibOFF", EventKind::Click, "vibOFFGO");
  game.addTick("Strelica1");
}

}  // namespace game
