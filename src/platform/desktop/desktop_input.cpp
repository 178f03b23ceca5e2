#include "platform/desktop/desktop_input.h"

#include <algorithm>
#include <cmath>

#include "assets/object_names.h"
#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/input.h"
#include "engine/letterbox.h"
#include "engine/node_path.h"

namespace platform {
namespace {

constexpr double kAxisFull = 32767;

struct DirectionKey {
  SDL_Scancode key;
  int dx, dy;
};

// Scancodes, so WASD sits under the same fingers on every keyboard layout.
constexpr DirectionKey kDirectionKeys[] = {
    {SDL_SCANCODE_LEFT, -1, 0}, {SDL_SCANCODE_RIGHT, 1, 0}, {SDL_SCANCODE_UP, 0, -1}, {SDL_SCANCODE_DOWN, 0, 1},
    {SDL_SCANCODE_A, -1, 0},    {SDL_SCANCODE_D, 1, 0},     {SDL_SCANCODE_W, 0, -1},  {SDL_SCANCODE_S, 0, 1},
};

const DirectionKey* directionKey(SDL_Scancode key) {
  for (const DirectionKey& d : kDirectionKeys) {
    if (d.key == key) return &d;
  }
  return nullptr;
}

double length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

// A touchpad reports fingers relative to itself, not to the window; its pointer already moves
// the mouse, so its fingers would count the same gesture twice.
bool isTouchpad(SDL_TouchID touch) {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetTouchDeviceType(touch) == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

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

DesktopInput::DesktopInput(engine::Runtime& runtime) : runtime_(runtime) {}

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
      handleKey(event.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      openController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      handleControllerAxis(event.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) tapFireButton();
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
  const auto it = fingers_.find(key);
  if (it == fingers_.end()) return;
  if (finger.type == SDL_FINGERMOTION) {
    input.touchMove(it->second, at);
    return;
  }
  input.touchUp(it->second, at);
  fingers_.erase(it);
}

void DesktopInput::handleMouse(const SDL_Event& event, const ViewSize& view) {
  engine::Input& input = runtime_.input();
  if (event.type == SDL_MOUSEMOTION) {
    // A touch already went in as a finger; SDL's mouse copy of it would count it twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    input.mouseMove(windowToLogical(view, event.motion.x, event.motion.y));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const engine::Vec2 at = windowToLogical(view, event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.mouseDown(at);
  } else {
    input.mouseUp(at);
  }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key) {
  const bool down = key.type == SDL_KEYDOWN;
  if (key.keysym.scancode == SDL_SCANCODE_SPACE) {
    // Holding the key is not a stream of shots.
    if (down && key.repeat == 0) tapFireButton();
    return;
  }
  if (key.keysym.scancode == SDL_SCANCODE_LSHIFT || key.keysym.scancode == SDL_SCANCODE_RSHIFT) {
    shiftHeld_ = down;
    return;
  }
  if (!directionKey(key.keysym.scancode)) return;
  if (down) {
    heldKeys_.insert(key.keysym.scancode);
  } else {
    heldKeys_.erase(key.keysym.scancode);
  }
}

void DesktopInput::handleControllerAxis(const SDL_ControllerAxisEvent& axis) {
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      stick_.x = axis.value / kAxisFull;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      stick_.y = axis.value / kAxisFull;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      // Re-armed only well below the firing point, so a trigger resting near it fires once.
      if (!triggerHeld_ && axis.value >= kTriggerThreshold) {
        triggerHeld_ = true;
        tapFireButton();
      } else if (triggerHeld_ && axis.value < kTriggerThreshold / 2) {
        triggerHeld_ = false;
      }
      break;
    default:
      break;
  }
}

void DesktopInput::openController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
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
  stick_ = {};
  triggerHeld_ = false;
}

int DesktopInput::fingerId(const TouchKey& key) {
  if (const auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  auto inUse = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
  };
  while (inUse(nextFinger_)) nextFinger_ = nextFinger_ % (kFireFinger - 1) + 1;
  const int id = nextFinger_;
  nextFinger_ = nextFinger_ % (kFireFinger - 1) + 1;
  fingers_[key] = id;
  return id;
}

void DesktopInput::tapFireButton() {
  engine::Node* button = engine::findPath(
      runtime_.root(), assets::names::kPath<assets::names::kFireButtonClip, assets::names::kFireButton>);
  if (!button) return;
  const engine::Rect box = engine::screenBounds(*button);
  if (box.empty) return;
  const engine::Vec2 centre = box.centre();
  runtime_.input().touchDown(kFireFinger, centre);
  runtime_.input().touchUp(kFireFinger, centre);
}

DesktopInput::Deflection DesktopInput::joystickDeflection(double elapsedMs) {
  engine::Vec2 keys{};
  for (SDL_Scancode key : heldKeys_) {
    const DirectionKey* d = directionKey(key);
    keys.x += d->dx;
    keys.y += d->dy;
  }
  // Two keys of one direction point no further than one.
  keys.x = std::clamp(keys.x, -1.0, 1.0);
  keys.y = std::clamp(keys.y, -1.0, 1.0);
  if (const double n = length(keys); n > 0) {
    const engine::Vec2 direction{keys.x / n, keys.y / n};
    // A new direction starts its ramp from the centre again.
    if (direction.x != keyDirection_.x || direction.y != keyDirection_.y) {
      keyDirection_ = direction;
      keyHeldMs_ = 0;
    }
    keyHeldMs_ += std::max(0.0, elapsedMs);
    const double reach = std::min(1.0, keyHeldMs_ / kKeyRampMs) * (shiftHeld_ ? kFineShare : 1.0);
    return {true, {direction.x * reach, direction.y * reach}};
  }
  keyDirection_ = {};
  keyHeldMs_ = 0;

  const double n = length(stick_);
  const double deadZone = kStickDeadZone / kAxisFull;
  if (n < deadZone) return {};
  // Deflection counts from the edge of the dead zone, so the aim starts gently.
  const double reach = std::min(1.0, (n - deadZone) / (1 - deadZone));
  return {true, {stick_.x / n * reach, stick_.y / n * reach}};
}

void DesktopInput::update(double elapsedMs) {
  const Deflection deflection = joystickDeflection(elapsedMs);
  const engine::Vec2 direction = deflection.by;
  engine::Input& input = runtime_.input();
  if (!deflection.held) {
    if (joystickHeld_) input.touchUp(kJoystickFinger, joystickAt_);
    joystickHeld_ = false;
    return;
  }
  if (!joystickHeld_) {
    // Screens without a joystick leave the keys to wait for one.
    const engine::Node* joystick = engine::findPath(runtime_.root(), assets::names::kJoystick);
    if (!joystick) return;
    joystickCentre_ = {joystick->x, joystick->y};
    joystickAt_ = joystickCentre_;
    input.touchDown(kJoystickFinger, joystickAt_);
    joystickHeld_ = true;
  }
  const engine::Vec2 at{joystickCentre_.x + direction.x * kJoystickReach,
                        joystickCentre_.y + direction.y * kJoystickReach};
  if (at.x != joystickAt_.x || at.y != joystickAt_.y) input.touchMove(kJoystickFinger, at);
  joystickAt_ = at;
}

bool DesktopInput::goBack() {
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
    engine::Node* hit = engine::inputTarget(root, centre);
    while (hit && hit != node) hit = hit->parent();
    if (!hit) continue;
    runtime_.input().touchDown(kBackFinger, centre);
    runtime_.input().touchUp(kBackFinger, centre);
    return true;
  }
  return false;
}

bool DesktopInput::isQuitKey(const SDL_KeyboardEvent& key) {
  return key.type == SDL_KEYDOWN && key.keysym.scancode == SDL_SCANCODE_Q && (key.keysym.mod & KMOD_CTRL) != 0;
}

void DesktopInput::cancelAll() {
  runtime_.input().cancelAll();
  fingers_.clear();
  heldKeys_.clear();
  shiftHeld_ = false;
  keyDirection_ = {};
  keyHeldMs_ = 0;
  stick_ = {};
  triggerHeld_ = false;
  joystickHeld_ = false;
}

}  // namespace platform
