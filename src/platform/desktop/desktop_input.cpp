/*
 * Real fingers go straight to the runtime's input under small ids given out here, while the mouse,
 * keys and controllers go to devices_, which was built on the same runtime. Positions are first
 * scaled to drawable pixels, then taken through the letterbox to logical coordinates. Between
 * events, fingers_ remembers which touches are down and stick_ the last stick position, so
 * cancelAll has to reset both.
 */
#include "platform/desktop/desktop_input.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/letterbox.h"

namespace platform {
namespace {

// SDL's scancodes are the keys' USB HID usages, which the bindings name them by.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_SPACE == 44 && SDL_SCANCODE_RIGHT == 79 &&
              SDL_SCANCODE_LSHIFT == 225);

// A touchpad reports fingers relative to itself, not to the window; its pointer already moves
// the mouse, so its fingers would count the same gesture twice.
bool isTouchpad(SDL_TouchID touch) {
  // Before SDL's video has started the device is not asked for its type, and the finger counts as
  // a direct touch.
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetTouchDeviceType(touch) == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

// A window 800 units wide with 1600 pixels puts x = 100 at pixel 200. A window without a size
// gives (-1, -1) instead of dividing by zero.
engine::Vec2 windowToLogical(const ViewSize& view, double x, double y) {
  if (view.windowWidth <= 0 || view.windowHeight <= 0) return {-1, -1};
  const double px = x * view.pixelWidth / view.windowWidth;
  const double py = y * view.pixelHeight / view.windowHeight;
  return engine::toLogical(engine::fitLetterbox(view.pixelWidth, view.pixelHeight), px, py);
}

engine::Vec2 touchToLogical(const ViewSize& view, double nx, double ny) {
  return engine::toLogical(engine::fitLetterbox(view.pixelWidth, view.pixelHeight), nx * view.pixelWidth,
                           ny * view.pixelHeight);
}

DesktopInput::DesktopInput(engine::Runtime& runtime) : runtime_(runtime), devices_(runtime) {}

// The handles must be closed while SDL still runs; DesktopApp declares its SdlSession before the
// input, so the input is destroyed first.
DesktopInput::~DesktopInput() {
  for (const auto& [instance, controller] : controllers_) SDL_GameControllerClose(controller);
}

void DesktopInput::handle(const SDL_Event& event, const ViewSize& view) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger, view);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      handleMouse(event, view);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The scancode names the key's place on the keyboard, so bindings stay put when the layout
      // changes.
      devices_.key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL's `which` is a device index, but for a removed one it is the
      // instance id, hence the two parameter types.
      openController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      handleControllerAxis(event.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) devices_.fireButton();
      break;
    default:
      break;
  }
}

void DesktopInput::handleFinger(const SDL_TouchFingerEvent& finger, const ViewSize& view) {
  // SDL turns mouse clicks into touches of this device when asked to; the mouse counts already.
  if (finger.touchId == SDL_MOUSE_TOUCHID || isTouchpad(finger.touchId)) return;
  const TouchKey key{finger.touchId, finger.fingerId};
  const engine::Vec2 at = touchToLogical(view, finger.x, finger.y);
  engine::Input& input = runtime_.input();
  if (finger.type == SDL_FINGERDOWN) {
    input.touchDown(fingerId(key), at);
    return;
  }
  // A motion or lift of a finger that is not in the map, such as one held when cancelAll ran, is
  // dropped.
  const auto it = fingers_.find(key);
  if (it == fingers_.end()) return;
  if (finger.type == SDL_FINGERMOTION) {
    input.touchMove(it->second, at);
    return;
  }
  input.touchUp(it->second, at);
  // Erased only after the lift has gone in, which frees the id for a later touch.
  fingers_.erase(it);
}

void DesktopInput::handleMouse(const SDL_Event& event, const ViewSize& view) {
  if (event.type == SDL_MOUSEMOTION) {
    // A touch already went in as a finger; SDL's mouse copy of it would count it twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    devices_.mouseMove(windowToLogical(view, event.motion.x, event.motion.y));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const engine::Vec2 at = windowToLogical(view, event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    devices_.mouseDown(at);
  } else {
    devices_.mouseUp(at);
  }
}

void DesktopInput::handleControllerAxis(const SDL_ControllerAxisEvent& axis) {
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      // An axis event carries one axis, so stick_ keeps the other for the pair sent on. A value of
      // 16384 becomes about 0.5.
      stick_.x = axis.value / kAxisFull;
      devices_.stick(stick_);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      stick_.y = axis.value / kAxisFull;
      devices_.stick(stick_);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      devices_.trigger(axis.value / kAxisFull);
      break;
    default:
      break;
  }
}

void DesktopInput::openController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // Controllers are kept by instance id, since device indexes shift as others come and go.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.count(instance)) {
    // A second added event for an open controller must not leave an extra reference behind.
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_[instance] = controller;
}

void DesktopInput::closeController(SDL_JoystickID instance) {
  const auto it = controllers_.find(instance);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // A controller pulled out mid-push sends no return to centre, so the stick is centred here.
  stick_ = {};
  devices_.controllerGone();
}

int DesktopInput::fingerId(const TouchKey& key) {
  if (const auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  auto inUse = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
  };
  while (inUse(nextFinger_)) nextFinger_ = nextFinger_ % (DeviceFingers::kMouseFinger - 1) + 1;
  const int id = nextFinger_;
  // Ids run from 1 to kMouseFinger - 1 and wrap, staying clear of the mouse's own: were
  // kMouseFinger 10, 9 % 9 + 1 would lead back to 1.
  nextFinger_ = nextFinger_ % (DeviceFingers::kMouseFinger - 1) + 1;
  fingers_[key] = id;
  return id;
}

bool DesktopInput::isQuitKey(const SDL_KeyboardEvent& key) {
  return key.type == SDL_KEYDOWN && key.keysym.scancode == SDL_SCANCODE_Q && (key.keysym.mod & KMOD_CTRL) != 0;
}

void DesktopInput::cancelAll() {
  fingers_.clear();
  stick_ = {};
  devices_.cancelAll();
}

}  // namespace platform
