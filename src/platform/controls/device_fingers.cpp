/*
 * Turns mouse, keyboard and controller events into touch calls on the runtime's input. Direction
 * keys and the stick only record state; update() then turns that state into presses, moves and
 * lifts of one joystick finger, so nothing moves until it runs. Fire and back taps press and lift
 * at once, at the centre of a node found by path. joystickHeld_ and joystickAt_ mirror what the
 * input was last told, so code that ends that finger must also clear joystickHeld_.
 */
#include "platform/controls/device_fingers.h"

#include <algorithm>
#include <cmath>

#include "assets/object_names.h"
#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/input.h"
#include "engine/node_path.h"

namespace platform {
namespace {

double length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

engine::Vec2 directionOf(KeyRole role) {
  switch (role) {
    case KeyRole::Left:
      return {-1, 0};
    case KeyRole::Right:
      return {1, 0};
    case KeyRole::Up:
      return {0, -1};
    case KeyRole::Down:
      return {0, 1};
    default:
      return {};
  }
}

}  // namespace

void DeviceFingers::mouseDown(engine::Vec2 at) { runtime_.input().touchDown(kMouseFinger, at); }

void DeviceFingers::mouseMove(engine::Vec2 at) { runtime_.input().touchMove(kMouseFinger, at); }

void DeviceFingers::mouseUp(engine::Vec2 at) { runtime_.input().touchUp(kMouseFinger, at); }

std::optional<KeyRole> DeviceFingers::key(int usage, bool down, bool repeat) {
  const KeyBinding* binding = bindingOfUsage(usage);
  if (!binding) return std::nullopt;
  switch (binding->role) {
    case KeyRole::Fire:
      // Holding the key is not a stream of shots.
      if (down && !repeat) tapFireButton();
      break;
    case KeyRole::Fine:
      if (down) {
        heldFine_.insert(usage);
      } else {
        heldFine_.erase(usage);
      }
      break;
    case KeyRole::Back:
      break;
    // Only the four directions reach this branch. The set makes a repeated key-down harmless, and
    // joystickDeflection relies on it holding nothing but bound usages.
    default:
      if (down) {
        heldKeys_.insert(usage);
      } else {
        heldKeys_.erase(usage);
      }
      break;
  }
  return binding->role;
}

void DeviceFingers::stick(engine::Vec2 at) { stick_ = at; }

// The gap between the two thresholds stops jitter: travel of 0.5 fires, easing to 0.3 keeps the
// trigger held, and only below 0.25 can it fire again.
void DeviceFingers::trigger(double travel) {
  if (!triggerHeld_ && travel >= kTriggerThreshold) {
    triggerHeld_ = true;
    tapFireButton();
  } else if (triggerHeld_ && travel < kTriggerThreshold / 2) {
    triggerHeld_ = false;
  }
}

void DeviceFingers::controllerGone() {
  // Must be read before stick_ is cleared. With a direction key down the finger belongs to the
  // keys, so it stays pressed.
  const bool stickHeld = joystickHeld_ && heldKeys_.empty() && length(stick_) > 0;
  stick_ = {};
  triggerHeld_ = false;
  if (!stickHeld) return;
  // Unplugged mid-aim is no lift on the frame; the thumb counts as lifted off it.
  runtime_.input().cancel(kJoystickFinger);
  joystickHeld_ = false;
}

void DeviceFingers::tapFireButton() {
  engine::Node* button = engine::findPath(
      runtime_.root(), assets::names::kPath<assets::names::kFireButtonClip, assets::names::kFireButton>);
  if (!button) return;
  const engine::Rect box = engine::screenBounds(*button);
  if (box.empty) return;
  const engine::Vec2 centre = box.centre();
  runtime_.input().touchDown(kFireFinger, centre);
  runtime_.input().touchUp(kFireFinger, centre);
}

DeviceFingers::Deflection DeviceFingers::joystickDeflection(double elapsedMs) {
  engine::Vec2 keys{};
  for (int usage : heldKeys_) {
    // The lookup cannot be null, as key() stores only usages that have a binding. Opposite keys
    // add up to zero, which hands the knob to the stick and restarts the ramp.
    const engine::Vec2 d = directionOf(bindingOfUsage(usage)->role);
    keys.x += d.x;
    keys.y += d.y;
  }
  // Two keys of one direction point no further than one.
  keys.x = std::clamp(keys.x, -1.0, 1.0);
  keys.y = std::clamp(keys.y, -1.0, 1.0);
  // Scaling to unit length keeps diagonals from reaching further: right and down give (1, 1),
  // which becomes about (0.71, 0.71).
  if (const double n = length(keys); n > 0) {
    const engine::Vec2 direction{keys.x / n, keys.y / n};
    // A new direction starts its ramp from the centre again.
    if (direction.x != keyDirection_.x || direction.y != keyDirection_.y) {
      keyDirection_ = direction;
      keyHeldMs_ = 0;
    }
    keyHeldMs_ += std::max(0.0, elapsedMs);
    // After 100 ms of the 250 ms ramp the reach is 0.4, or 0.2 with a fine key held.
    const double reach = std::min(1.0, keyHeldMs_ / kKeyRampMs) * (heldFine_.empty() ? 1.0 : kFineShare);
    return {true, {direction.x * reach, direction.y * reach}};
  }
  keyDirection_ = {};
  keyHeldMs_ = 0;

  const double n = length(stick_);
  if (n < kStickDeadZone) return {};
  // Deflection counts from the edge of the dead zone, so the aim starts gently.
  const double reach = std::min(1.0, (n - kStickDeadZone) / (1 - kStickDeadZone));
  // Dividing by n is fine here, since n is at least the dead zone. A stick at 0.625 gives a reach
  // of 0.5, and a corner beyond length 1 is capped at full.
  return {true, {stick_.x / n * reach, stick_.y / n * reach}};
}

void DeviceFingers::update(double elapsedMs) {
  const Deflection deflection = joystickDeflection(elapsedMs);
  engine::Input& input = runtime_.input();
  if (!deflection.held) {
    if (joystickHeld_) input.touchUp(kJoystickFinger, joystickAt_);
    joystickHeld_ = false;
    return;
  }
  if (!joystickHeld_) {
    // Screens without a joystick leave the keys to wait for one.
    const engine::Node* joystick = engine::findPath(runtime_.root(), assets::names::kJoystick);
    // joystickHeld_ stays false, so each update looks again; the key ramp has been running
    // meanwhile.
    if (!joystick) return;
    joystickCentre_ = {joystick->x, joystick->y};
    joystickAt_ = joystickCentre_;
    // The press lands on the centre, and the move below carries the deflection in the same update.
    // The centre is kept until the finger lifts.
    input.touchDown(kJoystickFinger, joystickAt_);
    joystickHeld_ = true;
  }
  const engine::Vec2 at{joystickCentre_.x + deflection.by.x * kJoystickReach,
                        joystickCentre_.y + deflection.by.y * kJoystickReach};
  if (at.x != joystickAt_.x || at.y != joystickAt_.y) input.touchMove(kJoystickFinger, at);
  joystickAt_ = at;
}

bool DeviceFingers::goBack() {
  // In this order: what is in front goes first, and a covered button is not a way back.
  static const char* const kWaysBack[] = {"menu99/close1", "profile1b", "info1a", "info1ab", "info1ac",
                                          "info1ad",       "info1ae",   "menu1",  "back1a"};
  engine::Node& root = runtime_.root();
  for (const char* path : kWaysBack) {
    engine::Node* node = engine::findPath(root, path);
    if (!node) continue;
    const engine::Rect box = engine::screenBounds(*node);
    const engine::Vec2 centre = box.centre();
    if (box.empty || !engine::isOnScreen(centre)) continue;
    // A hit on the node or on anything inside it counts; otherwise something else takes the touch
    // there and the next path is tried.
    engine::Node* hit = engine::inputTarget(root, centre);
    while (hit && hit != node) hit = hit->parent();
    if (!hit) continue;
    runtime_.input().touchDown(kBackFinger, centre);
    runtime_.input().touchUp(kBackFinger, centre);
    return true;
  }
  return false;
}

// Clearing joystickHeld_ along with the input's fingers lets a later update press afresh instead
// of moving a finger that has ended.
void DeviceFingers::cancelAll() {
  runtime_.input().cancelAll();
  heldKeys_.clear();
  heldFine_.clear();
  keyDirection_ = {};
  keyHeldMs_ = 0;
  stick_ = {};
  triggerHeld_ = false;
  joystickHeld_ = false;
}

}  // namespace platform
