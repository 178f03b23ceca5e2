#include "engine/node.h"
#include "game/economy/ad_units.h"
#include "game/shell/game_root.h"
#include "game/shoot/impact_resolvers.h"
#include "game/shell/screen_scripts.h"

namespace game {

using engine::EventKind;

void runStartup(GameRoot& game) {
  GameState& s = game.state();
  // 1. Vibration only where the device has it.
  s.vibe = game.services().vibration;
  // 2.
  s._startX = 0;
  s._startY = 0;
  s._tension = 0.5;
  s._xSpeed = 0;
  s._isDragging = false;
  // 3-4. The sequence rests on the intro; input is in touch-point mode throughout.
  // 5. The play button answers at once, though the intro animation only reveals it later.
  if (engine::Node* play = game.find("play1")) play->alpha = 0;
  game.on("play1", EventKind::Click, "p1Click");
  // 6.
  if (engine::Node* joystick = game.find("joystick")) {
    s._startX = joystick->x;
    s._startY = joystick->y;
  }
  // 7.
  game.on("Joy_okvir", EventKind::Press, "on_mouseDown");
  game.on("Joy_okvir", EventKind::Release, "on_mouseUp");
  // 8-10.
  game.addTick("on_enterFrame");
  s.num_speed = 1;
  s.num_speed2 = 1.5;
  for (const char* name : {"followMouse", "followKeep", "followKeep2", "followKeepB1"}) game.addTick(name);
  // 11.
  game.onRoot(EventKind::Press, "Down");
  // 12. One touch on the intro's fire button runs all seven: four on its tap, three on its click.
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "rClick");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "rpClick");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r2Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r3Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Click, "r4Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "r5Click");
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, "r6Click");
  // 13.
  game.addTick("arrayFrame");
  s.holes.clear();
  // 14. Every scored resolver, ahead of both zone scorers, so a shot here never scores.
  for (const std::string& resolver : scoredResolverNames()) game.addTick(resolver);
  // 15.
  game.addTick("metaBod1");
  game.addTick("metaBod2");
  // 16. The ad network starts with the start-up unit, or the game runs without ads.
  if (engine::AdService* ads = game.services().ads) {
    ads->initialise(kStartupAdUnit);
  } else {
    game.log("No ad service on this device: playing without ads");
  }
}

}  // namespace game
