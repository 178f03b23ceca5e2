#include "game/aim/joystick.h"

#include <cmath>

#include "engine/transform.h"
#include "game/kernel/game_root.h"
#include "game/kernel/object_paths.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

constexpr double kDegree = engine::kPi / 180.0;

void drag(GameRoot& game, engine::Node& joystick, engine::Node& knob) {
  GameState& s = game.state();
  const engine::Vec2 pointer = game.pointer();
  const double dx = pointer.x - s._startX;
  const double dy = pointer.y - s._startY;
  // Stored in a whole-number field, so the direction moves in steps of one degree.
  s._angle = toWholeNumber(std::atan2(dy, dx) / kDegree);
  joystick.rotation = s._angle;
  knob.rotation = -s._angle;
  knob.x = engine::globalToLocal(joystick, pointer).x;
  if (knob.x > s._radius) knob.x = s._radius;

  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return;
  const double k = knob.x;
  const double theta = s._angle * kDegree;
  // Before the main menu loads the options the divisors are 0; the aim then stays put.
  if (s._speedSensY != 0) aim->y += std::sin(theta) * k / s._speedSensY;
  if (s._speedSensX != 0) aim->x += std::cos(theta) * k / s._speedSensX;
}

}  // namespace

void joystickTick(GameRoot& game) {
  engine::Node* joystick = game.find(assets::names::kJoystick);
  engine::Node* knob = game.find(paths::kKnob);
  if (!joystick || !knob) return;
  GameState& s = game.state();
  if (s._isDragging) {
    drag(game, *joystick, *knob);
    return;
  }
  s._xSpeed = -knob->x * s._tension;
  knob->x += s._xSpeed;
}

}  // namespace game
