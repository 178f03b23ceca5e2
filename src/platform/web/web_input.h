#pragma once
// Browser touches, the mouse, keys and game pads, to the engine's input. Every finger keeps its
// own id: the browser's touch identifiers (any numbers, reused once lifted) map to fresh small
// ints while they are down; the mouse, keys and pads are the fingers DeviceFingers makes of
// them, as on the desktop. Page CSS pixels reach logical units through the canvas's letterbox.

#include <map>
#include <string_view>

#include "engine/geometry.h"
#include "engine/letterbox.h"
#include "engine/runtime.h"
#include "platform/controls/device_fingers.h"

namespace platform {

// Where the canvas is: its top-left in page CSS pixels, its pixels per CSS pixel, and the fit of
// the logical screen in its pixels.
struct CanvasView {
  double left = 0;
  double top = 0;
  double pixelsPerCss = 1;
  engine::Letterbox fit;
};

enum class TouchPhase { Start = 0, Move = 1, End = 2, Cancel = 3 };
enum class MousePhase { Down = 0, Move = 1, Up = 2 };
// What the page does with a key after the game saw it.
enum class KeyAnswer { NotTheGames = 0, Taken = 1, NoWayBack = 2 };

// A standard-mapping game pad as the Gamepad API reports it on one animation frame.
struct PadState {
  bool connected = false;
  engine::Vec2 stick{};  // the left stick, each axis -1 to 1
  bool fire = false;     // the A button
  double trigger = 0;    // the right trigger's travel, 0 to 1
};

class WebInput {
 public:
  explicit WebInput(engine::Runtime& runtime) : input_(runtime.input()), devices_(runtime) {}

  // Where the canvas stands now (after a resize, a rotation, a change of zoom).
  void setView(const CanvasView& view) { view_ = view; }
  const CanvasView& view() const { return view_; }

  // One finger's change; a cancelled finger lifts away from everything, so it taps nothing.
  void touch(TouchPhase phase, double identifier, double pageX, double pageY);
  // The left button, the first finger wherever a mouse is.
  void mouse(MousePhase phase, double pageX, double pageY);
  // A key by its KeyboardEvent.code; Escape taps the screen's own way back.
  KeyAnswer key(std::string_view code, bool down, bool repeat);
  // The game pad's state on this frame; only its changes act.
  void pad(const PadState& state);
  // Moves the joystick finger that held keys and the stick hold, once per animation frame.
  void update(double timestampMs);
  // Every finger, key and stick held ends as a lift off what it pressed (the page went away
  // mid-touch, and their releases will never be reported).
  void cancelAll();

  // The logical point under a page CSS pixel; off the screen on the letterbox bars.
  engine::Vec2 pageToLogical(double pageX, double pageY) const;
  // The page CSS pixel of a logical point.
  engine::Vec2 logicalToPage(engine::Vec2 logical) const;
  // Fingers down now, as the browser names them.
  std::size_t fingersDown() const { return fingers_.size(); }

 private:
  engine::Input& input_;
  DeviceFingers devices_;
  CanvasView view_;
  std::map<double, int> fingers_;
  int nextFinger_ = 1;
  PadState pad_;
  // The last update's time; below zero until the first update after a start or a cancel.
  double lastUpdateMs_ = -1;
};

}  // namespace platform
