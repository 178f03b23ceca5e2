/*
 * Defines the aiming handlers by name. The mouse handlers only flip the shared dragging flag,
 * which joystickTick reads to choose between steering the aim point and springing the knob back.
 * Separate handlers then scroll the scene against the aim point and clamp that point to a
 * rectangle.
 */
#include "game/aim/aim_handlers.h"

#include "game/aim/aim_bounds.h"
#include "game/aim/joystick.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"

namespace game {
namespace {

void defineBounds(GameRoot& game, HandlerName name, AimBounds bounds) {
  // The bounds are captured by value because the handler outlives this call; the aim point is
  // looked up afresh on each run.
  game.define(name, [&game, bounds] {
    if (engine::Node* aim = game.find(assets::names::kAimPoint)) keepInside(aim->x, aim->y, bounds);
  });
}

void followAim(GameRoot& game) {
  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return;
  const GameState& s = game.state();
  // A divisor of 0 leaves the layer where it is. With a divisor of 4, an aim at x 400 puts the
  // scene at x -100.
  if (engine::Node* scene = game.find(assets::names::kScene); scene && s.sceneFollowDivisor != 0) {
    scene->x = -aim->x / s.sceneFollowDivisor;
    scene->y = -aim->y / s.sceneFollowDivisor;
  }
  if (engine::Node* back = game.find(assets::names::kBackdrop); back && s.backdropFollowDivisor != 0) {
    back->x = -aim->x / s.backdropFollowDivisor;
    back->y = -aim->y / s.backdropFollowDivisor;
  }
}

}  // namespace

void defineAimHandlers(GameRoot& game) {
  GameState& s = game.state();
  game.define(handlers::kOnMouseDown, [&s] { s.dragging = true; });
  game.define(handlers::kOnMouseUp, [&s] { s.dragging = false; });
  game.define(handlers::kOnMouseOut, [&s] { s.dragging = false; });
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
