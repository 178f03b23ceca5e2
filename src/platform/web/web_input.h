#pragma once
// Browser touches and the mouse, to the engine's input. Every finger keeps its own id: the
// browser's touch identifiers (any numbers, reused once lifted) map to fresh small ints while
// they are down. Page CSS pixels reach logical units through the canvas's letterbox.

#include <map>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/letterbox.h"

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

class WebInput {
 public:
  explicit WebInput(engine::Input& input) : input_(input) {}

  // Where the canvas stands now (after a resize, a rotation, a change of zoom).
  void setView(const CanvasView& view) { view_ = view; }
  const CanvasView& view() const { return view_; }

  // One finger's change; a cancelled finger lifts away from everything, so it taps nothing.
  void touch(TouchPhase phase, double identifier, double pageX, double pageY);
  // The left button; the mouse drives only the pointer.
  void mouse(MousePhase phase, double pageX, double pageY);
  // Lets go of every finger and the button without events (the page went away mid-touch).
  void cancelAll();

  // The logical point under a page CSS pixel; off the screen on the letterbox bars.
  engine::Vec2 pageToLogical(double pageX, double pageY) const;
  // The page CSS pixel of a logical point.
  engine::Vec2 logicalToPage(engine::Vec2 logical) const;
  // Fingers down now, as the browser names them.
  std::size_t fingersDown() const { return fingers_.size(); }

 private:
  engine::Input& input_;
  CanvasView view_;
  std::map<double, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace platform
