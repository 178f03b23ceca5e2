/*
 * Drives Input with scripted touch and mouse gestures over a small node tree and checks which
 * handlers run and in what order. InputScene puts a recording handler for each event kind on its
 * five nodes, run feeds the steps in, and the probe's log of node.kind entries is compared with
 * the expected list. The Gesture cases are tables sharing one test body, while the later tests
 * cover the tracked pointer, nodes hidden or removed, cancelled fingers and the screen's edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fixtures.h"
#include "engine/input.h"

namespace engine {
namespace {

using testing::boxSprite;
using testing::Probe;

// The returned word becomes the second half of a log entry such as button.press, so changing one
// means changing the expected lists below. The question mark is reached only by a value outside
// the switch.
const char* kindName(EventKind kind) {
  switch (kind) {
    case EventKind::Press:
      return "press";
    case EventKind::Release:
      return "release";
    case EventKind::ReleaseOutside:
      return "releaseOutside";
    case EventKind::Click:
      return "click";
    case EventKind::Tap:
      return "tap";
  }
  return "?";
}

// Places on screen:
//   button  100..200 x 100..200       other  400..500 x 100..200
//   panel   700..900 x 100..300, with knob 750..800 x 150..200 inside it
//   anything else on screen is bare root
const Vec2 kButton{150, 150}, kOther{450, 150}, kPanel{710, 110}, kKnob{760, 160};
const Vec2 kBare{300, 500}, kOffLeft{-50, 150};

// Members are initialised in declaration order, so root has to stay above input, which is built
// from it. The raw pointers do not own their nodes: once a test removes a node from the tree, the
// pointer to it must not be used again.
struct InputScene {
  NodePtr root = makeSprite("root");
  Input input{*root};
  Probe probe;
  Node* button;
  Node* other;
  Node* panel;
  Node* knob;

  InputScene() {
    button = &root->addChild(boxSprite("button", 100, 100, 100, 100));
    other = &root->addChild(boxSprite("other", 400, 100, 100, 100));
    panel = &root->addChild(boxSprite("panel", 700, 100, 200, 200));
    // Child positions are relative to the parent: 700 + 50 and 100 + 50 put the knob's corner at
    // 750, 150 on screen.
    knob = &panel->addChild(boxSprite("knob", 50, 50, 50, 50));
    for (Node* n : {root.get(), button, other, panel, knob}) record(*n);
  }

  // Runs from the constructor, so the recording handler is first in each node's list. A handler
  // that a test adds later, even one that removes the node, therefore runs after the node's entry
  // is logged.
  void record(Node& node) {
    for (EventKind kind : kEventKinds) {
      const std::string entry = node.name + "." + kindName(kind);
      node.handlers(kind).add(probe.handler(entry));
    }
  }
};

struct Step {
  enum Op { Down, Move, Up, MouseDown, MouseMove, MouseUp } op;
  Vec2 at;
  int finger = 1;
};

void run(Input& input, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    switch (s.op) {
      case Step::Down:
        input.touchDown(s.finger, s.at);
        break;
      case Step::Move:
        input.touchMove(s.finger, s.at);
        break;
      case Step::Up:
        input.touchUp(s.finger, s.at);
        break;
      case Step::MouseDown:
        input.mouseDown(s.at);
        break;
      case Step::MouseMove:
        input.mouseMove(s.at);
        break;
      case Step::MouseUp:
        input.mouseUp(s.at);
        break;
    }
  }
}

struct GestureCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> events;
};

class Gesture : public ::testing::TestWithParam<GestureCase> {};

TEST_P(Gesture, DeliversTheEventsInOrder) {
  const GestureCase& c = GetParam();
  InputScene scene;
  run(scene.input, c.steps);
  EXPECT_EQ(scene.probe.log, c.events);
}

using S = Step;
using Events = std::vector<std::string>;

const Events kButtonPress = {"button.press", "root.press"};
Events concat(std::initializer_list<Events> parts) {
  Events out;
  for (const Events& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A touch lifted on its press target gives tap, release, click, in that order; a mouse gives no
// tap. Lifted elsewhere, the node under the finger hears release first, then the press target
// hears releaseOutside, and both bubble. Pressing the knob and lifting over the panel thus gives
// the panel both kinds. Pressing the panel and lifting over the knob gives no releaseOutside,
// because the release bubbles through the panel, and no click. A lift off the screen leaves only
// releaseOutside, and a press that starts off the screen yields nothing.
INSTANTIATE_TEST_SUITE_P(
    SingleFinger, Gesture,
    ::testing::Values(
        GestureCase{
            "TouchOnButton",
            {{S::Down, kButton}, {S::Up, kButton}},
            concat({kButtonPress,
                    {"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"}})},
        GestureCase{"MouseOnButtonNeverTaps",
                    {{S::MouseDown, kButton}, {S::MouseUp, kButton}},
                    concat({kButtonPress, {"button.release", "root.release", "button.click", "root.click"}})},
        GestureCase{
            "SlideOntoAnotherTarget",
            {{S::Down, kButton}, {S::Move, kOther}, {S::Up, kOther}},
            concat({kButtonPress, {"other.release", "root.release", "button.releaseOutside", "root.releaseOutside"}})},
        GestureCase{
            "MouseSlideOntoAnotherTarget",
            {{S::MouseDown, kButton}, {S::MouseMove, kOther}, {S::MouseUp, kOther}},
            concat({kButtonPress, {"other.release", "root.release", "button.releaseOutside", "root.releaseOutside"}})},
        GestureCase{"SlideOntoBareScreen",
                    {{S::Down, kButton}, {S::Up, kBare}},
                    concat({kButtonPress, {"root.release", "button.releaseOutside", "root.releaseOutside"}})},
        GestureCase{
            "SlideAwayAndBack",
            {{S::Down, kButton}, {S::Move, kOther}, {S::Move, kButton}, {S::Up, kButton}},
            concat({kButtonPress,
                    {"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"}})},
        GestureCase{"LiftOverAChildOfThePressTarget",
                    {{S::Down, kPanel}, {S::Up, kKnob}},
                    {"panel.press", "root.press", "knob.release", "panel.release", "root.release"}},
        GestureCase{"LiftOverTheParentOfThePressTarget",
                    {{S::Down, kKnob}, {S::Up, kPanel}},
                    {"knob.press", "panel.press", "root.press", "panel.release", "root.release", "knob.releaseOutside",
                     "panel.releaseOutside", "root.releaseOutside"}},
        GestureCase{"PressOnBareScreenReachesTheRoot",
                    {{S::Down, kBare}, {S::Up, kBare}},
                    {"root.press", "root.tap", "root.release", "root.click"}},
        GestureCase{"SlideOutOfTheScreen",
                    {{S::Down, kButton}, {S::Move, kOffLeft}, {S::Up, kOffLeft}},
                    concat({kButtonPress, {"button.releaseOutside", "root.releaseOutside"}})},
        GestureCase{"DownOffScreenReachesNothing", {{S::Down, kOffLeft}, {S::Move, kButton}, {S::Up, kButton}}, {}},
        GestureCase{"MouseDownOffScreenReachesNothing", {{S::MouseDown, {700, 760}}, {S::MouseUp, kButton}}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The first finger down is the primary one and alone causes press, release and click; a further
// finger only taps, and only when lifted on the target it went down on. In
// NoNewPrimaryUntilEveryFingerIsUp, finger 3 lands after finger 1 has lifted, but finger 2 is
// still down, so the panel gets a tap and no press. Once 3 and 2 are up, finger 4 starts a new
// press. A second down for a finger already held changes nothing.
INSTANTIATE_TEST_SUITE_P(
    SeveralFingers, Gesture,
    ::testing::Values(
        GestureCase{"SecondFingerOnlyTaps",
                    {{S::Down, kButton, 1}, {S::Down, kOther, 2}, {S::Up, kOther, 2}, {S::Up, kButton, 1}},
                    concat({kButtonPress,
                            {"other.tap", "root.tap", "button.tap", "root.tap", "button.release", "root.release",
                             "button.click", "root.click"}})},
        GestureCase{"SecondFingerLiftedElsewhereTapsNothing",
                    {{S::Down, kButton, 1}, {S::Down, kOther, 2}, {S::Move, kBare, 2}, {S::Up, kBare, 2}},
                    kButtonPress},
        GestureCase{"NoNewPrimaryUntilEveryFingerIsUp",
                    {{S::Down, kButton, 1},
                     {S::Down, kOther, 2},
                     {S::Up, kButton, 1},
                     {S::Down, kPanel, 3},
                     {S::Up, kPanel, 3},
                     {S::Up, kOther, 2},
                     {S::Down, kButton, 4},
                     {S::Up, kOther, 4}},
                    concat({kButtonPress,
                            {"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"},
                            {"panel.tap", "root.tap"},
                            {"other.tap", "root.tap"},
                            kButtonPress,
                            {"other.release", "root.release", "button.releaseOutside", "root.releaseOutside"}})},
        GestureCase{
            "FingerOffScreenLeavesThePrimaryAlone",
            {{S::Down, kButton, 1}, {S::Down, kOffLeft, 2}, {S::Up, kOffLeft, 2}, {S::Up, kButton, 1}},
            concat({kButtonPress,
                    {"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"}})},
        GestureCase{
            "SameFingerDownTwiceCountsOnce",
            {{S::Down, kButton, 1}, {S::Down, kOther, 1}, {S::Up, kButton, 1}},
            concat({kButtonPress,
                    {"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"}})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Pointer, FollowsOnlyThePrimaryFinger) {
  InputScene scene;
  scene.input.touchDown(1, kButton);
  scene.input.touchDown(2, kOther);
  // Finger 2 is not the primary, so its move to 600 leaves the pointer's x at 150.
  scene.input.touchMove(2, {600, 600});
  EXPECT_DOUBLE_EQ(scene.input.pointer().x, kButton.x);
  scene.input.touchMove(1, {120, 130});
  EXPECT_DOUBLE_EQ(scene.input.pointer().x, 120);
  EXPECT_DOUBLE_EQ(scene.input.pointer().y, 130);
  // Sliding out of the screen keeps the tracked position.
  scene.input.touchMove(1, {-40, 900});
  EXPECT_DOUBLE_EQ(scene.input.pointer().x, -40);
  EXPECT_DOUBLE_EQ(scene.input.pointer().y, 900);
  scene.input.touchUp(2, {610, 610});
  EXPECT_DOUBLE_EQ(scene.input.pointer().x, -40);
}

TEST(Pointer, MouseMovesThePointerWithoutAButton) {
  InputScene scene;
  scene.input.mouseMove({321, 123});
  EXPECT_DOUBLE_EQ(scene.input.pointer().x, 321);
  EXPECT_DOUBLE_EQ(scene.input.pointer().y, 123);
  EXPECT_TRUE(scene.probe.log.empty());
}

TEST(Dispatch, BubblesToTheRootRunningEachNodesHandlersInRegistrationOrder) {
  NodePtr root = makeSprite("root");
  Input input(*root);
  Node& panel = root->addChild(boxSprite("panel", 0, 0, 300, 300));
  Node& frame = panel.addChild(boxSprite("frame", 10, 10, 50, 50));
  Probe probe;
  frame.handlers(EventKind::Press).add(probe.handler("on_mouseDown"));
  frame.handlers(EventKind::Press).add(probe.handler("frameSecond"));
  // Registered before the panel's handler yet run after it: registration order counts within one
  // node, and the path from the frame up to the root decides between nodes.
  root->handlers(EventKind::Press).add(probe.handler("Down"));
  panel.handlers(EventKind::Press).add(probe.handler("panelPress"));
  root->handlers(EventKind::Press).add(probe.handler("rootSecond"));
  // Registering again under the same name keeps the first place and the first function.
  frame.handlers(EventKind::Press).add({"on_mouseDown", probe.note("duplicate")});
  input.touchDown(1, {20, 20});
  EXPECT_EQ(probe.log, (Events{"on_mouseDown", "frameSecond", "panelPress", "Down", "rootSecond"}));
  EXPECT_EQ(frame.handlers(EventKind::Press).names(), (Events{"on_mouseDown", "frameSecond"}));
}

TEST(Dispatch, HandlerOnClickAndTapRunsOnceForEachKind) {
  // The second number is how often the shared handler runs: a touch lift sends both tap and click,
  // a mouse lift only click.
  const std::pair<bool, int> cases[] = {{true, 2}, {false, 1}};
  for (const auto& [touch, runs] : cases) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    NodePtr root = makeSprite("root");
    Input input(*root);
    Node& fire = root->addChild(boxSprite("F_btn1", 0, 0, 100, 100));
    int count = 0;
    const Handler shot{"rClick", [&] { ++count; }};
    fire.handlers(EventKind::Click).add(shot);
    // The same handler name is accepted here because duplicates are dropped per event kind, not
    // across the node.
    fire.handlers(EventKind::Tap).add(shot);
    if (touch) {
      input.touchDown(1, {50, 50});
      input.touchUp(1, {50, 50});
    } else {
      input.mouseDown({50, 50});
      input.mouseUp({50, 50});
    }
    EXPECT_EQ(count, runs);
  }
}

TEST(Dispatch, TransparentButtonAnswersButHiddenOneDoesNot) {
  InputScene scene;
  // Zero alpha leaves the button open to hits, whereas clearing the visible flag further down
  // takes it out and lets the press fall through to the root.
  scene.button->alpha = 0;
  run(scene.input, {{S::Down, kButton}, {S::Up, kButton}});
  EXPECT_EQ(scene.probe.log.back(), "root.click");
  EXPECT_EQ(scene.probe.log.at(scene.probe.log.size() - 2), "button.click");

  scene.probe.log.clear();
  scene.button->visible = false;
  run(scene.input, {{S::Down, kButton}, {S::Up, kButton}});
  EXPECT_EQ(scene.probe.log, (Events{"root.press", "root.tap", "root.release", "root.click"}));
}

TEST(Dispatch, HandlerThatRemovesItsOwnNodeLetsTheEventFinish) {
  InputScene scene;
  // A weak reference, since scene.button dangles after the removal and a strong one would keep the
  // node alive and defeat the expiry check.
  NodeRef gone = scene.button->weak_from_this();
  scene.button->handlers(EventKind::Click).add({"leave", [&] { scene.root->removeChild(scene.button); }});
  run(scene.input, {{S::Down, kButton}, {S::Up, kButton}});
  EXPECT_TRUE(gone.expired());
  ASSERT_FALSE(scene.probe.log.empty());
  EXPECT_EQ(scene.probe.log.back(), "root.click");
}

TEST(Dispatch, HandlerThatRemovesTheWholeBranchMidBubbleIsSafe) {
  InputScene scene;
  NodeRef knob = scene.knob->weak_from_this();
  // Added after the recording handler, so knob.press is logged before the panel and the knob in it
  // leave the tree. Only the last entry is checked, which leaves open whether the detached panel
  // still hears the press.
  scene.knob->handlers(EventKind::Press).add({"dropPanel", [&] { scene.root->removeChild(scene.panel); }});
  run(scene.input, {{S::Down, kKnob}});
  EXPECT_TRUE(knob.expired());
  EXPECT_EQ(scene.probe.log.back(), "root.press");
  // The press target is gone, so the lift reaches only what is under it now.
  scene.probe.log.clear();
  // The knob's old place is bare root now. No releaseOutside follows, not even on the root, since
  // it would have to start from the vanished press target.
  run(scene.input, {{S::Up, kKnob}});
  EXPECT_EQ(scene.probe.log, (Events{"root.release"}));
}

TEST(Dispatch, CancelledFingersLeaveRoomForANewPrimary) {
  InputScene scene;
  run(scene.input, {{S::Down, kButton, 1}, {S::Down, kOther, 2}});
  scene.input.cancelAll();
  EXPECT_FALSE(scene.input.anyDown());
  scene.probe.log.clear();
  // Finger 1 was cancelled, so its late lift is ignored. Finger 3 gets a press, not just a tap,
  // which shows that no cancelled finger still counts as down.
  run(scene.input, {{S::Up, kButton, 1}, {S::Down, kOther, 3}});
  EXPECT_EQ(scene.probe.log, (Events{"other.press", "root.press"}));
}

// A finger whose lift is never reported ends as a lift off its press target: the press target
// hears a release outside (what lets go of a held joystick) and nothing taps, releases or clicks.
TEST(Dispatch, ACancelledPrimaryReleasesOutsideItsPressTargetOnly) {
  InputScene scene;
  // The finger slides from the knob to the button before the cancel, so the expected list proves
  // that the press target is told, not the node under the finger. Finger 2 is there to show that
  // its cancel adds no tap.
  run(scene.input, {{S::Down, kKnob, 1}, {S::Move, kButton, 1}, {S::Down, kOther, 2}});
  scene.probe.log.clear();
  scene.input.cancelAll();
  EXPECT_EQ(scene.probe.log, (Events{"knob.releaseOutside", "panel.releaseOutside", "root.releaseOutside"}));
  EXPECT_FALSE(scene.input.anyDown());
  EXPECT_EQ(scene.input.pointer().x, kButton.x) << "the pointer stays where the finger was";
}

TEST(Dispatch, CancellingOneFingerLeavesTheOthersDown) {
  InputScene scene;
  run(scene.input, {{S::Down, kButton, 1}, {S::Down, kOther, 2}});
  scene.probe.log.clear();
  scene.input.cancel(2);
  EXPECT_TRUE(scene.probe.log.empty()) << "a second finger only taps, and a cancelled one does not";
  scene.input.cancel(7);
  EXPECT_TRUE(scene.probe.log.empty());
  run(scene.input, {{S::Up, kButton, 1}});
  EXPECT_EQ(scene.probe.log,
            (Events{"button.tap", "root.tap", "button.release", "root.release", "button.click", "root.click"}));
}

TEST(Dispatch, ACancelledMouseButtonReleasesOutsideToo) {
  InputScene scene;
  run(scene.input, {{S::MouseDown, kButton}});
  scene.probe.log.clear();
  // cancelAll covers a held mouse button as well as fingers, and the press ends with the same
  // releaseOutside as a cancelled touch.
  scene.input.cancelAll();
  EXPECT_EQ(scene.probe.log, (Events{"button.releaseOutside", "root.releaseOutside"}));
}

TEST(Screen, EdgesBelongToTheLogicalScreen) {
  // The screen is half open: 0 belongs to it, while 1334 and 750, its width and height, do not. So
  // 1333.9, 749.9 is on it and 1334, 10 is off.
  const std::pair<Vec2, bool> cases[] = {
      {{0, 0}, true},     {{1333.9, 749.9}, true}, {{1334, 10}, false},
      {{10, 750}, false}, {{-0.1, 10}, false},     {{10, -0.1}, false},
  };
  for (const auto& [p, on] : cases) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(isOnScreen(p), on);
  }
}

}  // namespace
}  // namespace engine
