/*
 * Hands made-up SDL events to platform::DesktopInput and checks what the engine's input makes of
 * them. Two tables first check how window points and touches reach logical points through the
 * letterbox. The remaining tests share a fixture: send passes on an event, update moves the
 * joystick finger by a number of milliseconds, and the outcome is read from the pointer, from
 * anyDown and from the log of what the nodes heard. Taps come at once with their event, while held
 * keys and the stick take hold of the joystick or let it go in update.
 */
#include "platform/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/fixtures.h"
#include "engine/runtime.h"
#include "platform/controls/stage_controls_fixture.h"

namespace {

using platform::DesktopInput;
using platform::DeviceFingers;
using platform::ViewSize;

struct MappingCase {
  const char* name;
  // The window's size in window units, then its size in pixels. With {667, 475, 1334, 950} there
  // are two pixels to a unit and the screen is 750 pixels high, so each bar is (950 - 750) / 2 =
  // 100 pixels and the screen's top edge is at window y 50.
  ViewSize view;
  // In window units for kWindowCases, but fractions of the window, 0 to 1, for kTouchCases.
  engine::Vec2 window;
  // Negative on a left or top bar: the point is not clamped to the screen. An empty window has no
  // scale to divide by, and its answer is the off-screen point (-1, -1).
  engine::Vec2 logical;
};

// Window units equal pixels unless the case says otherwise; the letterbox centres the screen on
// whole pixels.
const MappingCase kWindowCases[] = {
    {"ExactFitTopLeft", {1334, 750, 1334, 750}, {0, 0}, {0, 0}},
    {"ExactFitBottomRight", {1334, 750, 1334, 750}, {1334, 750}, {1334, 750}},
    {"HighDpiBottomRight", {1334, 750, 2668, 1500}, {1334, 750}, {1334, 750}},
    {"HighDpiCentre", {1334, 750, 2668, 1500}, {667, 375}, {667, 375}},
    {"HalfSizeBottomRight", {667, 375, 667, 375}, {667, 375}, {1334, 750}},
    {"PillarboxScreenLeftEdge", {1534, 750, 1534, 750}, {100, 0}, {0, 0}},
    {"PillarboxScreenRightEdge", {1534, 750, 1534, 750}, {1434, 750}, {1334, 750}},
    {"PillarboxBarIsOffScreen", {1534, 750, 1534, 750}, {0, 0}, {-100, 0}},
    {"HighDpiLetterboxTop", {667, 475, 1334, 950}, {0, 50}, {0, 0}},
    {"HighDpiLetterboxBottomRight", {667, 475, 1334, 950}, {667, 425}, {1334, 750}},
    {"EmptyWindowShowsNothing", {0, 0, 0, 0}, {10, 10}, {-1, -1}},
};

class WindowMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(WindowMapping, WindowPointLandsOnItsLogicalPoint) {
  const MappingCase& c = GetParam();
  const engine::Vec2 p = platform::windowToLogical(c.view, c.window.x, c.window.y);
  EXPECT_NEAR(p.x, c.logical.x, 1e-9);
  EXPECT_NEAR(p.y, c.logical.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowMapping, testing::ValuesIn(kWindowCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Touches are normalized to the window, so only the pixel size matters.
const MappingCase kTouchCases[] = {
    {"HighDpiCentre", {1334, 750, 2668, 1500}, {0.5, 0.5}, {667, 375}},
    {"HighDpiBottomRight", {1334, 750, 2668, 1500}, {1, 1}, {1334, 750}},
    {"PillarboxLeftBar", {1534, 750, 1534, 750}, {0, 0}, {-100, 0}},
    {"LetterboxBottomRight", {667, 475, 1334, 950}, {1, 850.0 / 950}, {1334, 750}},
};

class TouchMapping : public testing::TestWithParam<MappingCase> {};

// The fraction is taken of the pixel size before the bar comes off: in LetterboxBottomRight, 850 /
// 950 of 950 pixels is 850, and less the top bar of 100 that is logical y 750.
TEST_P(TouchMapping, NormalizedTouchLandsOnItsLogicalPoint) {
  const MappingCase& c = GetParam();
  const engine::Vec2 p = platform::touchToLogical(c.view, c.window.x, c.window.y);
  EXPECT_NEAR(p.x, c.logical.x, 1e-9);
  EXPECT_NEAR(p.y, c.logical.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Desktop, TouchMapping, testing::ValuesIn(kTouchCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A window the size of the logical screen, so window units are logical units.
constexpr ViewSize kView{1334, 750, 1334, 750};

// Places on screen, as the intro and the stages lay them out:
//   the joystick frame Joy_okvir 50..250 x 500..700, with the joystick's centre at (150, 600)
//   the fire button Fbtn_mc/F_btn1 1100..1200 x 520..620, centre (1150, 570)
//   a menu button 600..700 x 100..200
const engine::Vec2 kJoystick{150, 600};
const engine::Vec2 kFire{1150, 570};
const engine::Vec2 kMenu{650, 150};

// A screen with the stage's joystick and fire button and one menu button, whose events go to a
// single log, so the order between nodes can be checked too. The first finger down gives a node
// press, tap, release and click; a second finger beside it gives a tap alone.
class DesktopInputTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Node& root = runtime.root();
    platform::testing::addStageControls(root, log);
    listen(root.addChild(engine::testing::boxSprite("menu", 600, 100, 100, 100)), "menu");
  }

  // Logs every event that reaches the node, as "label kind".
  void listen(engine::Node& node, const std::string& label) { engine::testing::logEveryEvent(node, label, log); }

  void send(const SDL_Event& event) { input.handle(event, kView); }

  // SDL reports a touch as a fraction of the window, so the logical point is divided by the
  // window's size: kMenu, (650, 150), goes out as about (0.487, 0.2).
  static SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(at.x / kView.windowWidth);
    e.tfinger.y = static_cast<float>(at.y / kView.windowHeight);
    return e;
  }

  // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from a touch; other values stand
  // for a real mouse.
  static SDL_Event mouseButton(Uint32 type, Uint32 which, engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    return e;
  }

  static SDL_Event mouseMotion(Uint32 which, engine::Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = static_cast<Sint32>(at.x);
    e.motion.y = static_cast<Sint32>(at.y);
    return e;
  }

  // A repeat other than zero marks a key down that comes from holding the key, not from a new
  // press. The modifiers stay zero, so a test that needs Ctrl sets it itself.
  static SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    return e;
  }

  // Sticks run from -32768 to 32767 and triggers from 0 to 32767.
  static SDL_Event axis(Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    return e;
  }

  static SDL_Event button(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = which;
    return e;
  }

  // SDL hands touches over as floats, so they come back a few millionths off.
  void expectPointer(engine::Vec2 at) {
    EXPECT_NEAR(runtime.input().pointer().x, at.x, 1e-3);
    EXPECT_NEAR(runtime.input().pointer().y, at.y, 1e-3);
  }

  // Comes before input because members are built in the order they are declared and destroyed in
  // reverse: the runtime must be there when input is built from it.
  engine::Runtime runtime;
  DesktopInput input{runtime};
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The stick's dead zone and the trigger's firing point in SDL's axis units.
constexpr Sint16 kStickDeadZone = static_cast<Sint16>(DeviceFingers::kStickDeadZone * DesktopInput::kAxisFull);
// The cast drops any fraction, so one is added to land just past the firing point instead of just
// short of it.
constexpr Sint16 kTriggerThreshold =
    static_cast<Sint16>(DeviceFingers::kTriggerThreshold * DesktopInput::kAxisFull) + 1;

// Long enough for a held key to reach full deflection.
constexpr double kFullRamp = DeviceFingers::kKeyRampMs;

TEST_F(DesktopInputTest, ATouchAndSdlsMouseCopyOfItCountOnce) {
  const SDL_TouchID screen = 7;
  send(finger(SDL_FINGERDOWN, screen, 1, kMenu));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, kMenu));
  // The copy moves to a different place from the touch, so if it were handled the pointer would
  // leave the menu button.
  send(mouseMotion(SDL_TOUCH_MOUSEID, kFire));
  expectPointer(kMenu);
  send(finger(SDL_FINGERUP, screen, 1, kMenu));
  send(mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, kMenu));
  EXPECT_EQ(log, (Log{"menu press", "menu tap", "menu release", "menu click"}));
  EXPECT_FALSE(runtime.input().anyDown());
}

TEST_F(DesktopInputTest, AClickAndSdlsTouchCopyOfItCountOnce) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 0, kMenu));
  // SDL_MOUSE_TOUCHID marks a touch SDL makes from the mouse. Taken for a real finger, it would be
  // a second one beside the button and add another tap to the log.
  send(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, kMenu));
  send(finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, kMenu));
  send(mouseButton(SDL_MOUSEBUTTONUP, 0, kMenu));
  // The mouse is the first finger: its click taps as well.
  EXPECT_EQ(log, (Log{"menu press", "menu tap", "menu release", "menu click"}));
}

TEST_F(DesktopInputTest, TheMouseButtonIsTheFirstFingerAndAMoveWithoutItIsNoTouch) {
  send(mouseMotion(0, kFire));
  // The pointer is still where it starts, since moving a mouse with no button held touches
  // nothing.
  expectPointer({0, 0});
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 0, kMenu, SDL_BUTTON_RIGHT));
  send(mouseButton(SDL_MOUSEBUTTONUP, 0, kMenu, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(runtime.input().anyDown());

  send(mouseButton(SDL_MOUSEBUTTONDOWN, 0, kJoystick));
  send(mouseMotion(0, {200, 650}));
  expectPointer({200, 650});
  // Space is a second finger beside the held button, as a thumb on the fire button is.
  send(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  send(mouseButton(SDL_MOUSEBUTTONUP, 0, {200, 650}));
  EXPECT_EQ(log, (Log{"frame press", "fire tap", "frame tap", "frame release", "frame click"}));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 0, kFire));
  send(mouseButton(SDL_MOUSEBUTTONUP, 0, kFire));
  // Five entries were there before this click, which adds press, tap, release and click at 5 to 8,
  // so its tap is at index 6.
  EXPECT_EQ(log.size(), 9u);
  EXPECT_EQ(log[6], "fire tap") << "a click on the fire button fires";
}

TEST_F(DesktopInputTest, FingersWhoseIdsDifferOnlyInHighBitsStayApart) {
  // SDL's finger ids are 64-bit; cutting them to an int would make these one finger.
  const SDL_FingerID holding = (SDL_FingerID{1} << 40) | 5;
  const SDL_FingerID tapping = (SDL_FingerID{2} << 40) | 5;
  send(finger(SDL_FINGERDOWN, 3, holding, kJoystick));
  send(finger(SDL_FINGERDOWN, 3, tapping, kFire));
  // Lifting the second finger must leave the first one holding the joystick; the move and the lift
  // below still have to find it.
  send(finger(SDL_FINGERUP, 3, tapping, kFire));
  EXPECT_EQ(log, (Log{"frame press", "fire tap"}));
  EXPECT_TRUE(runtime.input().anyDown());
  send(finger(SDL_FINGERMOTION, 3, holding, {200, 650}));
  expectPointer({200, 650});
  // (200, 650) is still inside the joystick frame, 50..250 by 500..700, so the lift ends in a
  // click and not a release outside.
  send(finger(SDL_FINGERUP, 3, holding, {200, 650}));
  EXPECT_EQ(log.back(), "frame click");
  EXPECT_FALSE(runtime.input().anyDown());
}

// Both fingers have id 0, so only the touch device tells them apart. Were the id used alone, the
// lift on device 2 would also end the hold on device 1.
TEST_F(DesktopInputTest, TheSameFingerOnTwoTouchScreensIsTwoFingers) {
  send(finger(SDL_FINGERDOWN, 1, 0, kJoystick));
  send(finger(SDL_FINGERDOWN, 2, 0, kFire));
  send(finger(SDL_FINGERUP, 2, 0, kFire));
  EXPECT_EQ(log, (Log{"frame press", "fire tap"}));
  EXPECT_TRUE(runtime.input().anyDown());
}

TEST_F(DesktopInputTest, SpaceTapsTheFireButtonOncePerPress) {
  send(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  // The key down has already made the whole tap, down and up, so neither the repeat nor the key up
  // may add to the log.
  send(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
  send(key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  // With nothing else down the tapping finger is primary, as a real first finger would be.
  EXPECT_EQ(log, (Log{"fire press", "fire tap", "fire release", "fire click"}));
  EXPECT_FALSE(runtime.input().anyDown());
}

TEST_F(DesktopInputTest, SpaceIsASecondFingerWhileTheJoystickIsHeld) {
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  input.update(kFullRamp);
  send(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_EQ(log, (Log{"frame press", "fire tap"}));
  // The tap on the fire button leaves the pointer with the finger that holds the joystick.
  expectPointer({kJoystick.x + DeviceFingers::kJoystickReach, kJoystick.y});
}

TEST_F(DesktopInputTest, SpaceWithoutAFireButtonDoesNothing) {
  // The input was built earlier, so the key has to look for the button in the tree as it stands
  // when pressed.
  runtime.root().removeChild(runtime.root().child("Fbtn_mc"));
  send(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(runtime.input().anyDown());
}

struct KeysCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  // Where the knob goes as a share of its reach, with y growing downwards, so up is {0, -1}.
  engine::Vec2 direction;  // zero: the joystick is not held
};

// About 0.707 on each axis, which makes a length of 1: two keys at right angles push the knob as
// far as one key does, not 1.41 times as far.
const double kDiagonal = std::sqrt(0.5);

const KeysCase kKeysCases[] = {
    {"Right", {SDL_SCANCODE_RIGHT}, {1, 0}},
    {"Left", {SDL_SCANCODE_LEFT}, {-1, 0}},
    {"UpArrow", {SDL_SCANCODE_UP}, {0, -1}},
    {"W", {SDL_SCANCODE_W}, {0, -1}},
    {"A", {SDL_SCANCODE_A}, {-1, 0}},
    {"S", {SDL_SCANCODE_S}, {0, 1}},
    {"D", {SDL_SCANCODE_D}, {1, 0}},
    {"DiagonalKeepsFullReach", {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}, {kDiagonal, kDiagonal}},
    {"MixedArrowAndLetter", {SDL_SCANCODE_UP, SDL_SCANCODE_A}, {-kDiagonal, -kDiagonal}},
    {"TwoKeysOneWayReachNoFurther", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, {-1, 0}},
    {"OppositeKeysCancel", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0}},
};

// DesktopInputTest is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JoystickKeys : public DesktopInputTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(JoystickKeys, HeldKeysHoldTheJoystickAndReleasingThemLetsGo) {
  const KeysCase& c = GetParam();
  for (SDL_Scancode k : c.keys) send(key(SDL_KEYDOWN, k));
  input.update(kFullRamp);
  // Opposite keys add up to no direction, and the joystick must then not be pressed at all, not
  // even at its centre.
  if (c.direction.x == 0 && c.direction.y == 0) {
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(runtime.input().anyDown());
    return;
  }
  EXPECT_EQ(log, (Log{"frame press"}));
  expectPointer({kJoystick.x + c.direction.x * DeviceFingers::kJoystickReach,
                 kJoystick.y + c.direction.y * DeviceFingers::kJoystickReach});
  for (SDL_Scancode k : c.keys) {
    // Checked before each release: with two keys, letting go of the first must leave the joystick
    // held by the other.
    EXPECT_TRUE(runtime.input().anyDown());
    send(key(SDL_KEYUP, k));
    input.update(kFullRamp);
  }
  EXPECT_FALSE(runtime.input().anyDown());
  // One press for the whole hold, and the frame hears the lift (release or release outside),
  // which is what ends the game's drag.
  EXPECT_EQ(std::count(log.begin(), log.end(), "frame press"), 1);
  EXPECT_EQ(
      std::count(log.begin(), log.end(), "frame release") + std::count(log.begin(), log.end(), "frame releaseOutside"),
      1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, JoystickKeys, testing::ValuesIn(kKeysCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DesktopInputTest, ChangingKeysMovesTheHeldJoystickWithoutAnotherPress) {
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  input.update(kFullRamp);
  send(key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
  // No update comes between the two keys. Letting go is settled in update, which finds a direction
  // still held and so moves the finger without lifting it.
  send(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN));
  input.update(kFullRamp);
  expectPointer({kJoystick.x, kJoystick.y + DeviceFingers::kJoystickReach});
  EXPECT_EQ(log, (Log{"frame press"}));
}

TEST_F(DesktopInputTest, KeysHeldWhereThereIsNoJoystickPressItWhenItAppears) {
  // The returned pointer keeps the joystick alive while it is out of the tree, so the same node
  // can go back in.
  engine::NodePtr joystick = runtime.root().removeChild(runtime.root().child("joystick"));
  send(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  input.update(kFullRamp);
  EXPECT_FALSE(runtime.input().anyDown());
  runtime.root().addChild(joystick);
  // No new key event is sent: the key is still known to be held, and this update finds the
  // joystick, presses it and runs the ramp to the full reach.
  input.update(kFullRamp);
  EXPECT_EQ(log, (Log{"frame press"}));
  expectPointer({kJoystick.x - DeviceFingers::kJoystickReach, kJoystick.y});
}

TEST_F(DesktopInputTest, TheLeftStickSteersPastItsDeadZone) {
  send(axis(SDL_CONTROLLER_AXIS_LEFTX, kStickDeadZone - 1));
  input.update(kFullRamp);
  EXPECT_FALSE(runtime.input().anyDown());

  send(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  input.update(kFullRamp);
  EXPECT_EQ(log, (Log{"frame press"}));
  expectPointer({kJoystick.x + DeviceFingers::kJoystickReach, kJoystick.y});

  // Half way between the dead zone and the rim is half the reach.
  send(axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  send(axis(SDL_CONTROLLER_AXIS_LEFTY, -(kStickDeadZone + 32767) / 2));
  input.update(kFullRamp);
  EXPECT_NEAR(runtime.input().pointer().x, kJoystick.x, 1e-9);
  // With d as the dead zone, (d + 32767) / 2 lies half of 32767 - d beyond d, hence half the
  // reach. Integer division can lose half an axis unit, so the tolerance is wider here.
  EXPECT_NEAR(runtime.input().pointer().y, kJoystick.y - DeviceFingers::kJoystickReach / 2, 0.01);

  // A stick seldom rests at exactly zero; 100 units is within the dead zone, so the joystick is
  // let go.
  send(axis(SDL_CONTROLLER_AXIS_LEFTY, 100));
  input.update(kFullRamp);
  EXPECT_FALSE(runtime.input().anyDown());
}

TEST_F(DesktopInputTest, KeysOutrankTheStick) {
  send(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  send(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
  input.update(kFullRamp);
  // The x stays at the centre: while a direction key is held the stick is ignored, not added to
  // it.
  expectPointer({kJoystick.x, kJoystick.y - DeviceFingers::kJoystickReach});
}

TEST_F(DesktopInputTest, TheControllerFiresWithAAndOncePerTriggerPull) {
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  input.update(kFullRamp);
  send(button(SDL_CONTROLLER_BUTTON_A));
  send(button(SDL_CONTROLLER_BUTTON_B));
  const Sint16 pulled = kTriggerThreshold;
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pulled));
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  // Easing off a little is not a new pull.
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pulled - 100));
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pulled));
  // The dip to 100 units below the firing point did not count as letting go, so coming back up
  // fired nothing. A return to zero does count, and the next pull fires again.
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
  send(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pulled));
  // One tap for the A button, one for the first pull and one for the pull after the release; B
  // fires nothing. The held key is the first finger, so the fire button hears taps alone.
  EXPECT_EQ(log, (Log{"frame press", "fire tap", "fire tap", "fire tap"}));
}

TEST_F(DesktopInputTest, CancellingForgetsFingersKeysAndTheStick) {
  send(finger(SDL_FINGERDOWN, 1, 9, kMenu));
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  send(axis(SDL_CONTROLLER_AXIS_LEFTY, 32767));
  input.cancelAll();
  EXPECT_FALSE(runtime.input().anyDown());
  // Had the key or the stick been remembered, this update would press the joystick.
  input.update(kFullRamp);
  EXPECT_FALSE(runtime.input().anyDown());
  // Ended as a lift off what it pressed; the lift that follows belongs to no touch now.
  send(finger(SDL_FINGERUP, 1, 9, kMenu));
  EXPECT_EQ(log, (Log{"menu press", "menu releaseOutside"}));
  // A fresh touch works as ever.
  send(finger(SDL_FINGERDOWN, 1, 9, kMenu));
  send(finger(SDL_FINGERUP, 1, 9, kMenu));
  EXPECT_EQ(log, (Log{"menu press", "menu releaseOutside", "menu press", "menu tap", "menu release", "menu click"}));
}

TEST_F(DesktopInputTest, AHeldKeyRampsTheKnobOutAndShiftHoldsItAtHalf) {
  const double reach = DeviceFingers::kJoystickReach;
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  input.update(0);
  EXPECT_EQ(log, (Log{"frame press"})) << "held from the first moment, at the centre";
  expectPointer(kJoystick);
  struct Step {
    double ms;
    double share;
  };
  // Each step adds its time to the ramp: a quarter, then a half, then a whole ramp more, which is
  // capped at full reach, where the last step also stays.
  for (const Step s : {Step{DeviceFingers::kKeyRampMs / 4, 0.25}, Step{DeviceFingers::kKeyRampMs / 4, 0.5},
                       Step{DeviceFingers::kKeyRampMs, 1.0}, Step{DeviceFingers::kKeyRampMs, 1.0}}) {
    input.update(s.ms);
    expectPointer({kJoystick.x + reach * s.share, kJoystick.y});
  }
  send(key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
  // One update is enough to bring the knob in to the fine share, and one more after Shift is up
  // puts it back at full reach: Shift limits the deflection without restarting the ramp.
  input.update(1);
  expectPointer({kJoystick.x + reach * DeviceFingers::kFineShare, kJoystick.y});
  send(key(SDL_KEYUP, SDL_SCANCODE_LSHIFT));
  input.update(1);
  expectPointer({kJoystick.x + reach, kJoystick.y});
  // A new direction starts from the centre again.
  send(key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
  send(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
  // Half the ramp gives half the reach. Had the ramp of the earlier direction carried over, the
  // knob would already be at the rim.
  input.update(DeviceFingers::kKeyRampMs / 2);
  expectPointer({kJoystick.x, kJoystick.y - reach / 2});
  EXPECT_EQ(std::count(log.begin(), log.end(), "frame press"), 1);
}

TEST_F(DesktopInputTest, ShiftLeavesTheStickAnalog) {
  send(key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT));
  send(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // No time passes, yet the knob is at full reach: the stick's deflection is used as it is,
  // without the ramp or the Shift limit that keys have.
  input.update(0);
  expectPointer({kJoystick.x + DeviceFingers::kJoystickReach, kJoystick.y});
}

TEST_F(DesktopInputTest, EscapeTapsTheFrontmostWayBackThatCanBeTapped) {
  EXPECT_FALSE(input.goBack()) << "this screen has no way back";
  engine::Node& root = runtime.root();
  listen(root.addChild(engine::testing::boxSprite("back1a", 20, 20, 100, 60)), "back");
  listen(root.addChild(engine::testing::boxSprite("menu1", 20, 100, 100, 60)), "menu1");
  engine::NodePtr panel = engine::makeSprite("menu99");
  // Puts the panel's close button at x 900 - 1200 = -300, off the screen, so it cannot be tapped
  // although it is in front.
  panel->x = -1200;
  listen(panel->addChild(engine::testing::boxSprite("close1", 900, 600, 100, 60)), "close");
  root.addChild(panel);

  // Both back1a and menu1 can be tapped here; menu1 was added later, so it is in front and gets
  // the tap.
  ASSERT_TRUE(input.goBack());
  EXPECT_EQ(log, (Log{"menu1 press", "menu1 tap", "menu1 release", "menu1 click"})) << "the panel is away";
  log.clear();
  root.child("menu99")->x = 0;
  ASSERT_TRUE(input.goBack());
  EXPECT_EQ(log.back(), "close click");
  log.clear();
  // A button under something else is no way back.
  root.child("menu99")->x = -1200;
  // Covers 0..400 on both axes, and with it back1a and menu1, while the panel is off the screen
  // again, so no way back is left to tap.
  root.addChild(engine::testing::boxSprite("cover", 0, 0, 400, 400));
  EXPECT_FALSE(input.goBack());
  EXPECT_TRUE(log.empty());
}

TEST_F(DesktopInputTest, CtrlQIsTheQuitKey) {
  SDL_Event q = key(SDL_KEYDOWN, SDL_SCANCODE_Q);
  EXPECT_FALSE(DesktopInput::isQuitKey(q.key));
  q.key.keysym.mod = KMOD_LCTRL;
  EXPECT_TRUE(DesktopInput::isQuitKey(q.key));
  // isQuitKey sees only the key part of the event, so the type is changed there: letting go of
  // Ctrl+Q must not count as a second request.
  q.key.type = SDL_KEYUP;
  EXPECT_FALSE(DesktopInput::isQuitKey(q.key));
}

}  // namespace
