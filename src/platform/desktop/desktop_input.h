#pragma once
// SDL events into the engine's touch-point input: real fingers as touches, and the mouse, keys
// and game controllers as the fingers that DeviceFingers makes of them.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "engine/geometry.h"
#include "engine/runtime.h"
#include "platform/controls/device_fingers.h"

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
  // Stick travel SDL reports at full deflection, and for the triggers at full pull.
  static constexpr double kAxisFull = 32767;

  explicit DesktopInput(engine::Runtime& runtime);
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Passes one SDL event on to the game's input; events of no interest are ignored.
  void handle(const SDL_Event& event, const ViewSize& view);
  // Presses, moves or lifts the virtual joystick finger to match the held keys and stick;
  // elapsedMs is the real time since the previous update, which ramps a held key up.
  void update(double elapsedMs) { devices_.update(elapsedMs); }
  // Every held finger, key and stick ends as a lift off what it pressed (the window lost focus
  // mid-touch, and their releases will never be reported).
  void cancelAll();
  // Escape: taps the screen's own way back where one can be tapped now; false when none.
  bool goBack() { return devices_.goBack(); }
  // Ctrl+Q, as desktop players expect of a game window.
  static bool isQuitKey(const SDL_KeyboardEvent& key);

 private:
  using TouchKey = std::pair<SDL_TouchID, SDL_FingerID>;

  void handleFinger(const SDL_TouchFingerEvent& finger, const ViewSize& view);
  void handleMouse(const SDL_Event& event, const ViewSize& view);
  void handleControllerAxis(const SDL_ControllerAxisEvent& axis);
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID instance);
  int fingerId(const TouchKey& key);

  engine::Runtime& runtime_;
  DeviceFingers devices_;
  std::map<TouchKey, int> fingers_;
  int nextFinger_ = 1;
  engine::Vec2 stick_{};
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace platform
