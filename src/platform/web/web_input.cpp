/*
 * Turns page events into game input, with positions converted to logical points first. Touches go
 * straight to input_ under finger numbers remembered in fingers_, while mouse, keys and pad pass
 * through devices_, which update moves on by the time elapsed. cancelAll forgets the touches, the
 * stick and the last timestamp together, so later events start afresh.
 */
#include "platform/web/web_input.h"

#include <algorithm>

namespace platform {

engine::Vec2 WebInput::pageToLogical(double pageX, double pageY) const {
  const engine::Vec2 device{(pageX - view_.left) * view_.pixelsPerCss, (pageY - view_.top) * view_.pixelsPerCss};
  return engine::toLogical(view_.fit, device.x, device.y);
}

engine::Vec2 WebInput::logicalToPage(engine::Vec2 logical) const {
  const engine::Vec2 device = engine::toDevice(view_.fit, logical);
  // A ratio of zero or less counts as 1, so the division stays finite.
  const double perCss = view_.pixelsPerCss > 0 ? view_.pixelsPerCss : 1;
  return {device.x / perCss + view_.left, device.y / perCss + view_.top};
}

void WebInput::touch(TouchPhase phase, double identifier, double pageX, double pageY) {
  const engine::Vec2 p = pageToLogical(pageX, pageY);
  if (phase == TouchPhase::Start) {
    // A start for a finger already down means its end was lost; it lifts first.
    if (const auto old = fingers_.find(identifier); old != fingers_.end()) {
      input_.cancel(old->second);
      fingers_.erase(old);
    }
    // Numbers wrap to 1 after kMouseFinger - 1: were kMouseFinger 100, 98 would give 99, then 1.
    const int finger = nextFinger_;
    // Touches are numbered below the devices' own fingers.
    nextFinger_ = nextFinger_ % (DeviceFingers::kMouseFinger - 1) + 1;
    fingers_[identifier] = finger;
    input_.touchDown(finger, p);
    return;
  }
  const auto it = fingers_.find(identifier);
  // Moves and lifts without a known start, as after cancelAll, are dropped.
  if (it == fingers_.end()) return;
  // Copied out because erasing the entry below invalidates the iterator.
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
      input_.cancel(finger);
      return;
    case TouchPhase::Start:
      return;
  }
}

void WebInput::mouse(MousePhase phase, double pageX, double pageY) {
  const engine::Vec2 p = pageToLogical(pageX, pageY);
  switch (phase) {
    case MousePhase::Down:
      devices_.mouseDown(p);
      return;
    case MousePhase::Move:
      devices_.mouseMove(p);
      return;
    case MousePhase::Up:
      devices_.mouseUp(p);
      return;
  }
}

KeyAnswer WebInput::key(std::string_view code, bool down, bool repeat) {
  const KeyBinding* binding = bindingOfCode(code);
  if (!binding) return KeyAnswer::NotTheGames;
  devices_.key(binding->usage, down, repeat);
  // Repeats and the release of a Back key are taken too, but only the first press goes back.
  if (binding->role != KeyRole::Back || !down || repeat) return KeyAnswer::Taken;
  return devices_.goBack() ? KeyAnswer::Taken : KeyAnswer::NoWayBack;
}

void WebInput::pad(const PadState& state) {
  if (!state.connected) {
    if (pad_.connected) devices_.controllerGone();
    pad_ = {};
    return;
  }
  // The pad arrives as a whole state, so only differences from pad_ are passed on; fire counts on
  // its press alone.
  if (state.stick.x != pad_.stick.x || state.stick.y != pad_.stick.y) devices_.stick(state.stick);
  if (state.fire && !pad_.fire) devices_.fireButton();
  if (state.trigger != pad_.trigger) devices_.trigger(state.trigger);
  pad_ = state;
}

void WebInput::update(double timestampMs) {
  // A negative lastUpdateMs_ means no earlier update: 1000 then gives 0, and 1016 after it gives
  // 16. A timestamp running backwards also gives 0.
  const double elapsed = lastUpdateMs_ < 0 ? 0 : std::max(0.0, timestampMs - lastUpdateMs_);
  lastUpdateMs_ = timestampMs;
  devices_.update(elapsed);
}

void WebInput::cancelAll() {
  fingers_.clear();
  // A stick still pushed on the way back takes the joystick again; a fire button still held is
  // no new shot.
  pad_.stick = {};
  lastUpdateMs_ = -1;
  devices_.cancelAll();
}

}  // namespace platform
