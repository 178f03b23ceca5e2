#include "engine/node.h"
#include "game/economy/ad_units.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/wiring_table.h"
#include "game/shoot/impact_resolvers.h"
#include "game/wiring/screen_scripts.h"

namespace game {

using engine::EventKind;
using namespace handlers;

namespace {

// One touch on the intro's fire button runs all seven: four on its tap, three on its click.
constexpr ObjectHandler kIntroFireButton[] = {
    {paths::kFireButton, EventKind::Tap, kRClick},    {paths::kFireButton, EventKind::Tap, kRpClick},
    {paths::kFireButton, EventKind::Click, kR2Click}, {paths::kFireButton, EventKind::Click, kR3Click},
    {paths::kFireButton, EventKind::Click, kR4Click}, {paths::kFireButton, EventKind::Tap, kR5Click},
    {paths::kFireButton, EventKind::Tap, kR6Click},
};

constexpr HandlerName kIntroAim[] = {kFollowMouse, kFollowKeep, kFollowKeep2, kFollowKeepB1};

}  // namespace

void runStartup(GameRoot& game) {
  GameState& s = game.state();
  // Vibration only where the device has it.
  s.vibration = game.services().vibration;
  s._startX = 0;
  s._startY = 0;
  s.knobSpring = 0.5;
  s.knobSpeed = 0;
  s.dragging = false;
  // The sequence rests on the intro; input is in touch-point mode throughout.
  // The play button answers at once, though the intro animation only reveals it later.
  if (engine::Node* play = game.find(assets::names::kPlayButton)) play->alpha = 0;
  game.on(assets::names::kPlayButton, EventKind::Click, kP1Click);
  if (engine::Node* joystick = game.find(assets::names::kJoystick)) {
    s._startX = joystick->x;
    s._startY = joystick->y;
  }
  game.on(assets::names::kJoystickFrame, EventKind::Press, kOnMouseDown);
  game.on(assets::names::kJoystickFrame, EventKind::Release, kOnMouseUp);
  game.addTick(kOnEnterFrame);
  s.sceneFollowDivisor = 1;
  s.backdropFollowDivisor = 1.5;
  addTicks(game, kIntroAim);
  game.onRoot(EventKind::Press, kDown);
  wire(game, kIntroFireButton);
  game.addTick(kArrayFrame);
  s.holes.clear();
  // Every scored resolver, ahead of both zone scorers, so a shot here never scores.
  addTicks(game, scoredResolverNames());
  game.addTick(kMetaBod1);
  game.addTick(kMetaBod2);
  // The ad network starts with the start-up unit, or the game runs without ads.
  if (AdService* ads = game.services().ads) {
    ads->initialise(kStartupAdUnit);
  } else {
    game.log("No ad service on this device: playing without ads");
  }
}

}  // namespace game
