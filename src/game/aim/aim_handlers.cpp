#include "game/aim/aim_handlers.h"

#include "game/aim/aim_bounds.h"
#include "game/aim/joystick.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"

namespace game {
namespace {

void defineBounds(GameRoot& game, HandlerName name, AimBounds bounds) {
  game.define(name, [&game, bounds] {
    if (engine::Node* aim = game.find(assets::names::kAimPoint)) keepInside(aim->x, aim->y, bounds);
  });
}

void followAim(GameRoot& game) {
  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return;
  const GameState& s = game.state();
  if (engine::Node* scene = game.find(assets::names::kScene); scene && s.num_speed != 0) {
    scene->x = -aim->x / s.num_speed;
    scene->y = -aim->y / s.num_speed;
  }
  if (engine::Node* back = game.find(assets::names::kBackdrop); back && s.num_speed2 != 0) {
    back->x = -aim->x / s.num_speed2;
    back->y = -aim->y / s.num_speed2;
  }
}

}  // namespace

void defineAimHandlers(GameRoot& game) {
  GameState& s = game.state();
  game.define(handlers::kOnMouseDown, [&s] { s._isDragging = true; });
  game.define(handlers::kOnMouseUp, [&s] { s._isDragging = false; });
  game.define(handlers::kOnMouseOut, [&s] { s._isDragging = false; });
  // The knob jumps to the press's screen coordinates, whatever was pressed.
  game.define(handlers::kDown, [&game] {
    if (engine::Node* knob = game.find(paths::kKnob)) {
      knob->x = game.pointer().x;
      knob->y = game.pointer().y;
    }
  });
  game.define(handlers::kOnEnterFrame, [&game] { joystickTick(game); });
  game.define(handlers::kFollowMouse, [&game] { followAim(game); });
  defineBounds(game, handlers::kFollowKeep, kFollowKeep);
  defineBounds(game, handlers::kFollowKeep2, kFollowKeep2);
  defineBounds(game, handlers::kFollowKeepB1, kFollowKeepB1);
}

}  // namespace game
