#pragma once
// The devices a touch screen lacks, played as its fingers, for every back end: the mouse's
// button is the first finger; held direction keys and a controller's stick hold the joystick as
// a finger would; Space and the controller's fire buttons tap the fire button as a second
// finger; Escape taps the screen's own way back. Everything goes through the engine's touch
// input and its hit tests, so no device can do what a finger could not.

#include <optional>
#include <set>

#include "engine/geometry.h"
#include "engine/runtime.h"
#include "platform/controls/key_bindings.h"

namespace platform {

class DeviceFingers {
 public:
  // Finger ids of the devices; a back end numbers real touches below kMouseFinger.
  static constexpr int kMouseFinger = 1'000'000;
  static constexpr int kFireFinger = 1'000'001;
  static constexpr int kJoystickFinger = 1'000'002;
  static constexpr int kBackFinger = 1'000'003;
  // How far from the joystick's centre the virtual finger holds it at full deflection.
  static constexpr double kJoystickReach = 120;
  // Stick deflection (of 1) below which a controller's stick counts as centred.
  static constexpr double kStickDeadZone = 0.25;
  // Trigger travel (of 1) past which the right trigger fires; it fires again only once eased
  // off below half of it, so a trigger resting near the point fires once.
  static constexpr double kTriggerThreshold = 0.5;
  // A held direction key pushes the knob from the centre to full deflection over this time,
  // so a short tap nudges the aim instead of throwing it across the rings.
  static constexpr double kKeyRampMs = 250;
  // With Shift held the keys go no further than this share of full deflection.
  static constexpr double kFineShare = 0.5;

  explicit DeviceFingers(engine::Runtime& runtime) : runtime_(runtime) {}

  // The mouse's button, at a logical point: down, moved while down, up. A move with the button
  // up is a finger hovering, which a touch screen never sees.
  void mouseDown(engine::Vec2 at);
  void mouseMove(engine::Vec2 at);
  void mouseUp(engine::Vec2 at);
  // A key by its HID usage; repeat is the keyboard's own repetition of a held key. Answers the
  // role the key plays, if any; Back is left to the caller (goBack), since what Escape does
  // without a way back is the back end's own.
  std::optional<KeyRole> key(int usage, bool down, bool repeat);
  // The controller's left stick, each axis from -1 to 1.
  void stick(engine::Vec2 at);
  // The right trigger's travel, from 0 to 1.
  void trigger(double travel);
  // The controller's fire button went down.
  void fireButton() { tapFireButton(); }
  // The controller went away: what its stick held is let go, as if lifted off.
  void controllerGone();
  // Presses, moves or lifts the joystick finger to match the held keys and stick; elapsedMs is
  // the real time since the previous update, which ramps a held key up.
  void update(double elapsedMs);
  // Taps the screen's own way back where one can be tapped now (a panel's close button, an
  // open panel, the in-stage menu button, the back button); false when there is none.
  bool goBack();
  // Every finger held ends as a lift off what it pressed, and held keys and the stick are
  // forgotten (the game went away, and their releases would never be reported).
  void cancelAll();

 private:
  struct Deflection {
    bool held = false;  // the joystick is held, even while a key's ramp is still at zero
    engine::Vec2 by{};  // unit length or less
  };
  // Where the held keys, or else the stick, push the knob.
  Deflection joystickDeflection(double elapsedMs);
  // A second finger's tap at the fire button's centre, when the screen has one.
  void tapFireButton();

  engine::Runtime& runtime_;
  // Held direction keys, by usage; two keys of one direction may be held at once.
  std::set<int> heldKeys_;
  std::set<int> heldFine_;
  engine::Vec2 keyDirection_{};
  double keyHeldMs_ = 0;
  engine::Vec2 stick_{};
  bool triggerHeld_ = false;
  bool joystickHeld_ = false;
  engine::Vec2 joystickCentre_{};
  engine::Vec2 joystickAt_{};
};

}  // namespace platform
