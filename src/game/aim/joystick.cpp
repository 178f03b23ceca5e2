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
  s.dragDegrees = toWholeNumber(std::atan2(dy, dx) / kDegree);
  joystick.rotation = s.dragDegrees;
  knob.rotation = -s.dragDegrees;
  knob.x = engine::globalToLocal(joystick, pointer).x;
  if (knob.x > s.knobTravel) knob.x = s.knobTravel;

  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return;
  const double k = knob.x;
  const double theta = s.dragDegrees * kDegree;
  // Before the main menu loads the options the divisors are 0; the aim then stays put.
  if (s.aimDivisorY != 0) aim->y += std::sin(theta) * k / s.aimDivisorY;
  if (s.aimDivisorX != 0) aim->x += std::cos(theta) * k / s.aimDivisorX;
}

}  // namespace

void joystickTick(GameRoot& game) {
  engine::Node* joystick = game.find(assets::names::kJoystick);
  engine::Node* knob = game.find(paths::kKnob);
  if (!joystick || !knob) return;
  GameState& s = game.state();
  if (s.dragging) {
    drag(game, *joystick, *knob);
    return;
  }
  s.knobSpeed = -knob->x * s.knobSpring;
  knob->x += s.knobSpeed;
}

}  // namespace game
