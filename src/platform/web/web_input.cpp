/*
 * Turns page positions into logical ones and passes touches and mouse changes on to the engine's
 * input. A touch start files a fresh finger number under the browser's identifier, a move looks it
 * up, and an end or cancel removes it. A change other than a start is ignored when its identifier
 * is not on file.
 */
#include "platform/web/web_input.h"

namespace platform {
namespace {

// Where a cancelled finger is taken up: off the screen, under no target.
constexpr engine::Vec2 kNowhere{-1, -1};

}  // namespace

engine::Vec2 WebInput::pageToLogical(double pageX, double pageY) const {
  // At 2 pixels per CSS pixel, a point 50 CSS pixels right of the canvas's edge is device x 100.
  const engine::Vec2 device{(pageX - view_.left) * view_.pixelsPerCss, (pageY - view_.top) * view_.pixelsPerCss};
  return engine::toLogical(view_.fit, device.x, device.y);
}

engine::Vec2 WebInput::logicalToPage(engine::Vec2 logical) const {
  const engine::Vec2 device = engine::toDevice(view_.fit, logical);
  // A ratio of zero or less is replaced by 1, so the divisions below stay finite.
  const double perCss = view_.pixelsPerCss > 0 ? view_.pixelsPerCss : 1;
  return {device.x / perCss + view_.left, device.y / perCss + view_.top};
}

void WebInput::touch(TouchPhase phase, double identifier, double pageX, double pageY) {
  const engine::Vec2 p = pageToLogical(pageX, pageY);
  if (phase == TouchPhase::Start) {
    // A start for a finger already down means its end was lost; it lifts first.
    if (const auto old = fingers_.find(identifier); old != fingers_.end()) {
      input_.touchUp(old->second, kNowhere);
      fingers_.erase(old);
    }
    // The count only goes up, so an identifier the browser uses again does not get its former
    // number.
    const int finger = nextFinger_++;
    fingers_[identifier] = finger;
    input_.touchDown(finger, p);
    return;
  }
  const auto it = fingers_.find(identifier);
  if (it == fingers_.end()) return;
  const int finger = it->second;
  switch (phase) {
    case TouchPhase::Move:
      input_.touchMove(finger, p);
      return;
    case TouchPhase::End:
      fingers_.erase(it);
      input_.touchUp(finger, p);
      return;
    case TouchPhase::Cancel:
      fingers_.erase(it);
      input_.touchUp(finger, kNowhere);
      return;
    case TouchPhase::Start:
      return;
  }
}

void WebInput::mouse(MousePhase phase, double pageX, double pageY) {
  const engine::Vec2 p = pageToLogical(pageX, pageY);
  switch (phase) {
    case MousePhase::Down:
      input_.mouseDown(p);
      return;
    case MousePhase::Move:
      input_.mouseMove(p);
      return;
    case MousePhase::Up:
      input_.mouseUp(p);
      return;
  }
}

void WebInput::cancelAll() {
  fingers_.clear();
  input_.cancelAll();
}

}  // namespace platform
