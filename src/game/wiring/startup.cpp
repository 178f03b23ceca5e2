#include "engine/node.h"
#include "game/economy/ad_units.h"
#include "game/kernel/game_root.h"
#include "game/shoot/impact_resolvers.h"
#include "game/wiring/screen_scripts.h"

namespace game {

using engine::EventKind;

void runStartup(GameRoot& game) {
  GameState& s = game.state();
  // Vibration only where the device has it.
  s.vibe = game.services().vibration;
  s._startX = 0;
  s._startY = 0;
  s._tension = 0.5;
  s._xSpeed = 0;
  s._isDragging = false;
  // The sequence rests on the intro; input is in touch-point mode throughout.
  // The play button answers at once, though the intro animation only reveals it later.
  if (engine::Node* play = game.find("play1")) play->alpha = 0;
  game.on("play1", EventKind::Click, "p1Click");
  if (engine::Node* joystick = game.find("joystick")) {
    s._startX = joystick->x;
    s._startY = joystick->y;
  }
  game.on("Joy_okvir", EventKind::Press, "on_mouseDown");
  game.on("Joy_okvir", EventKind::Release, "on_mouseUp");
  game.addTick("on_enterFrame");
  s.num_speed = 1;
  s.num_speed2 = 1.5;
  for (const char* name : {"followMouse", "followKeep", "followKeep2", "followKeepB1"}) game.addTick(name);
  game.onRoot(EventKind::Press, "Down");
  // One touch on the intro's fire button runs all seven: four on its tap, three on its click.
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "rClick");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "rpClick");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r2Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r3Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r4Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "r5Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "r6Click");
  game.addTick("arrayFrame");
  s.holes.clear();
  // Every scored resolver, ahead of both zone scorers, so a shot here never scores.
  for (const std::string& resolver : scoredResolverNames()) game.addTick(resolver);
  game.addTick("metaBod1");
  game.addTick("metaBod2");
  // The ad network starts with the start-up unit, or the game runs without ads.
  if (AdService* ads = game.services().ads) {
    ads->initialise(kStartupAdUnit);
  } else {
    game.log("No ad service on this device: playing without ads");
  }
}

}  // namespace game
