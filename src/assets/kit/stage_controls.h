#pragma once
// The stage controls and markers that stand at one place on the intro and on every stage.

#include "assets/layout.h"
#include "assets/placement.h"
#include "engine/node.h"

namespace assets {

// "joystick": a one-frame clip that takes no input, with the base the game turns toward the
// finger and the invisible knob it moves.
engine::NodePtr makeJoystick();
// The joystick as a screen shows it, stacked at z: the round well under it, the joystick, and
// above it the thumb that shows the knob's travel inside the base; none takes input.
void addJoystick(const Placement& add, int z);
// "Joy_okvir": the clear touch frame under the joystick.
engine::NodePtr makeJoystickFrame();
// "Fbtn_mc": frame 1 the live fire button (it rests there), frame 2 the spent one; child "F_btn1".
engine::NodePtr makeFireButton();
struct GunPlacement {
  engine::Vec2 butt = layout::kGun;
  double rotation = -22;
  engine::Vec2 crosshair = layout::kCrosshair;  // where a shot's flash shows
};
// Behind a rifle scope the gun leans out to the right, clear of the round view.
inline constexpr GunPlacement kGunBesideScope{{1010, 800}, 8, layout::kScopeCrosshair};
// On the fences and tables of the bonus range it rests under the fire button, its barrel behind
// the button: wherever the aim stands on one target, the others show clear of it.
inline constexpr GunPlacement kGunLow{{1200, 930}, -15, layout::kCrosshair};

// "gun1": the rifle, resting on frame 1; playing it runs the recoil once, with a flash at the
// crosshair where the shot goes.
engine::NodePtr makeGun(const GunPlacement& place = {});
// "player2": the crosshair; it takes no input.
engine::NodePtr makeCrosshair(engine::Vec2 at = layout::kCrosshair);
// "mcPlayer": the aim point, a clear dot.
engine::NodePtr makeAimPoint(engine::Vec2 at = layout::kAimStart);
// "Bullet": the point-sized impact probe at the parking point.
engine::NodePtr makeProbe();

}  // namespace assets
