#pragma once
// SDL events into the engine's touch-point input: real fingers as touches, the mouse as the
// pointer, and keys and game controllers as virtual fingers on the joystick and fire button.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/geometry.h"
#include "engine/runtime.h"

namespace platform {

// The window's size in SDL's window units and in drawable pixels (larger on high-DPI screens).
struct ViewSize {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

// The logical point under a position in window units, through the inverse of the letterbox.
engine::Vec2 windowToLogical(const ViewSize& view, double x, double y);
// The logical point under a touch given in SDL's normalized window coordinates (0..1).
engine::Vec2 touchToLogical(const ViewSize& view, double nx, double ny);

class DesktopInput {
 public:
  // Finger ids of the virtual fingers; real fingers get small ids counted from 1.
  static constexpr int kFireFinger = 1'000'001;
  static constexpr int kJoystickFinger = 1'000'002;
  static constexpr int kBackFinger = 1'000'003;
  // How far from the joystick's centre the virtual finger holds it at full deflection.
  static constexpr double kJoystickReach = 120;
  // Stick deflection (of 32767) below which a controller's stick counts as centred.
  static constexpr int kStickDeadZone = 8000;
  // Trigger travel (of 32767) past which the right trigger fires.
  static constexpr int kTriggerThreshold = 16000;
  // A held direction key pushes the knob from the centre to full deflection over this time,
  // so a short tap nudges the aim instead of throwing it across the rings.
  static constexpr double kKeyRampMs = 250;
  // With Shift held the keys go no further than this share of full deflection.
  static constexpr double kFineShare = 0.5;

  explicit DesktopInput(engine::Runtime& runtime);
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Passes one SDL event on to the game's input; events of no interest are ignored.
  void handle(const SDL_Event& event, const ViewSize& view);
  // Presses, moves or lifts the virtual joystick finger to match the held keys and stick;
  // elapsedMs is the real time since the previous update, which ramps a held key up.
  void update(double elapsedMs);
  // Forgets every held finger, key and stick (the window lost focus mid-touch).
  void cancelAll();
  // Escape: taps the screen's own way back where one can be tapped now (a panel's close
  // button, an open panel, the in-stage menu button, the back button); false when none.
  bool goBack();
  // Ctrl+Q, as desktop players expect of a game window.
  static bool isQuitKey(const SDL_KeyboardEvent& key);

 private:
  using TouchKey = std::pair<SDL_TouchID, SDL_FingerID>;

  void handleFinger(const SDL_TouchFingerEvent& finger, const ViewSize& view);
  void handleMouse(const SDL_Event& event, const ViewSize& view);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleControllerAxis(const SDL_ControllerAxisEvent& axis);
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID instance);
  int fingerId(const TouchKey& key);
  // A second finger's tap at the fire button's centre, when the screen has one.
  void tapFireButton();
  struct Deflection {
    bool held = false;  // the joystick is held, even while a key's ramp is still at zero
    engine::Vec2 by{};  // unit length or less
  };
  // Where the held keys, or else the stick, push the knob.
  Deflection joystickDeflection(double elapsedMs);

  engine::Runtime& runtime_;
  std::map<TouchKey, int> fingers_;
  int nextFinger_ = 1;
  // Held direction keys; two keys of one direction may be held at once.
  std::set<SDL_Scancode> heldKeys_;
  bool shiftHeld_ = false;
  engine::Vec2 keyDirection_{};
  double keyHeldMs_ = 0;
  engine::Vec2 stick_{};
  bool triggerHeld_ = false;
  bool joystickHeld_ = false;
  engine::Vec2 joystickCentre_{};
  engine::Vec2 joystickAt_{};
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace platform
