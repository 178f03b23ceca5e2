#include <cctype>
#include <cmath>
#include <string>

#include "engine/transform.h"
#include "game/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Aiming on the intro, with the default sensitivity that the main menu would load.
class Joystick : public GameFixture {
 protected:
  void SetUp() override {
    state().knobTravel = 50;
    state().aimDivisorX = 6;
    state().aimDivisorY = 6;
    // Well inside the bounds of 80 to 800 by 100 to 670, so a step of at most 8.33 is measured
    // without being cut.
    aim().x = 440;
    aim().y = 385;
  }

  engine::Node& aim() { return object("mcPlayer"); }
  engine::Node& knob() { return object("joystick/knob"); }

  // Presses the joystick frame with the primary finger and drags to an offset from its centre.
  void holdAt(double dx, double dy) {
    // The press lands on the centre first, so the move alone makes the offset. Later moves and
    // releases must use the same finger id, 1.
    headless.down(1, state()._startX, state()._startY);
    headless.move(1, state()._startX + dx, state()._startY + dy);
  }
};

struct DragCase {
  const char* name;
  double dx, dy;
  double expectX, expectY;  // aim movement over one tick
};

class JoystickDrag : public Joystick, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, MovesTheAimByTheWholeDegreeDirection) {
  const DragCase& c = GetParam();
  holdAt(c.dx, c.dy);
  const double x0 = aim().x, y0 = aim().y;
  headless.tick();
  EXPECT_NEAR(aim().x - x0, c.expectX, 1e-9) << c.name;
  EXPECT_NEAR(aim().y - y0, c.expectY, 1e-9) << c.name;
}

const double kFull = 50.0 / 6.0;
// An offset of 60, 60 is about 84.85 long and is cut to 50, which gives 35.36 / 6, about 5.89 on
// each axis.
const double kDiagonal = 50 * std::cos(45 * engine::kPi / 180) / 6;

INSTANTIATE_TEST_SUITE_P(
    Directions, JoystickDrag,
    ::testing::Values(DragCase{"right", 80, 0, kFull, 0},
                      // -0.5 degrees truncates to 0: exactly horizontal.
                      DragCase{"slightly up", 80, -80 * std::tan(0.5 * engine::kPi / 180), kFull, 0},
                      DragCase{"diagonal", 60, 60, kDiagonal, kDiagonal},
                      // Beyond the radius the knob is clamped: the same speed as at the radius.
                      DragCase{"far right", 300, 0, kFull, 0}, DragCase{"half deflection", 25, 0, 25.0 / 6, 0}),
    [](const auto& testCase) {
      // "slightly up" reads SlightlyUp, as test names take letters only.
      std::string name;
      bool capital = true;
      for (const char letter : std::string(testCase.param.name)) {
        if (letter == ' ') {
          capital = true;
          continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = false;
      }
      return name;
    });

TEST_F(Joystick, AnglesTruncateTowardZero) {
  holdAt(100, 100 * std::tan(29.9 * engine::kPi / 180));
  headless.tick();
  EXPECT_EQ(state().dragDegrees, 29);
  // Mirrors the first drag upward. Rounding down would give -30 here, so this half tells
  // truncation from flooring.
  headless.move(1, state()._startX + 100, state()._startY - 100 * std::tan(29.9 * engine::kPi / 180));
  headless.tick();
  EXPECT_EQ(state().dragDegrees, -29);
  EXPECT_EQ(object("joystick").rotation, -29);
  // The knob sits under the joystick and turns the opposite way, so the two rotations cancel out
  // on screen.
  EXPECT_EQ(knob().rotation, 29);
}

TEST_F(Joystick, ReleaseStopsTheAimAndTheKnobHalvesBack) {
  holdAt(200, 0);
  headless.tick();
  EXPECT_EQ(knob().x, 50);
  headless.up(1, state()._startX + 200, state()._startY);
  EXPECT_FALSE(state().dragging);
  const double x = aim().x;
  // The knob was held at the travel limit of 50, not at 200, and each tick after the release
  // halves what is left.
  for (double expected : {25.0, 12.5, 6.25}) {
    headless.tick();
    EXPECT_EQ(knob().x, expected);
  }
  EXPECT_EQ(aim().x, x);
}

TEST_F(Joystick, APressOnTheFrameRunsTheFrameHandlerBeforeTheRootsDown) {
  // No tick follows the press, so the knob still has the position written by the input handlers.
  holdAt(0, 0);
  EXPECT_TRUE(state().dragging);
  // Down put the knob at the press's screen point after on_mouseDown ran.
  EXPECT_EQ(knob().x, state()._startX);
  EXPECT_EQ(knob().y, state()._startY);
}

TEST_F(Joystick, ASecondFingerNeitherPressesNorMovesThePointer) {
  holdAt(80, 0);
  headless.down(2, 1200, 600);
  headless.move(2, 1250, 650);
  headless.tick();
  // The pointer still reports the first finger's position, and lifting the second finger must not
  // end the drag.
  EXPECT_NEAR(headless.game().pointer().x, state()._startX + 80, 1e-9);
  headless.up(2, 1250, 650);
  EXPECT_TRUE(state().dragging);
}

TEST_F(Joystick, TheSceneFollowsBeforeTheBoundsPullTheAimBack) {
  aim().x = 799;
  holdAt(200, 0);
  headless.tick();
  EXPECT_EQ(aim().x, 800);
  // The aim steps to 807.33 and the scene copies that with its sign turned before the bound cuts
  // the aim to 800. Had the bounds run first, the scene would stand at -800.
  EXPECT_NEAR(object("mc_scene").x, -(799 + kFull), 1e-9);
  EXPECT_NEAR(object("backpic").x, -(799 + kFull) / 1.5, 1e-9);
}

TEST_F(Joystick, ZeroDivisorsBeforeTheMainMenuLeaveTheAimStill) {
  state().knobTravel = 0;
  // With the travel at zero as well, a plain division would give 0 / 0, and the resulting NaN
  // would then stay in the aim's position.
  state().aimDivisorX = 0;
  state().aimDivisorY = 0;
  holdAt(80, 30);
  const double x = aim().x, y = aim().y;
  headless.tick(5);
  EXPECT_EQ(aim().x, x);
  EXPECT_EQ(aim().y, y);
}

// The thumb shows the knob of the frame it is drawn in, along the base's turn, and never turns
// itself: the renderer keeps it as a bitmap that only moves, which holds only while its map to
// the screen stays exactly the same.
TEST_F(Joystick, TheThumbFollowsTheKnobInTheSameFrameAndNeverTurns) {
  const engine::Node& stick = object("joystick");
  const engine::Node& thumb = object("joystickThumb");
  headless.down(1, state()._startX, state()._startY);
  double perKnob = 0;
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    const double reach = 20 + 3 * i;
    headless.move(1, state()._startX + reach * std::cos(i * 0.5), state()._startY + reach * std::sin(i * 0.5));
    headless.tick();
    const engine::Affine m = engine::globalTransform(thumb);
    EXPECT_EQ(m.a, 1);
    EXPECT_EQ(m.b, 0);
    EXPECT_EQ(m.c, 0);
    EXPECT_EQ(m.d, 1);
    const double turn = stick.rotation * engine::kPi / 180;
    const double dx = m.tx - stick.x, dy = m.ty - stick.y;
    EXPECT_NEAR(dx * std::sin(turn) - dy * std::cos(turn), 0, 1e-9);
    EXPECT_GT(dx * std::cos(turn) + dy * std::sin(turn), 0);
    const double along = std::hypot(dx, dy) / knob().x;
    if (i == 0) perKnob = along;
    EXPECT_NEAR(along, perKnob, 1e-9);
  }
}

struct BoundsCase {
  double x, y, expectX, expectY;
};

class IntroBounds : public Joystick, public ::testing::WithParamInterface<BoundsCase> {};

// On the intro all three bounds handlers run, so the tightest box holds.
TEST_P(IntroBounds, KeepTheAimInsideTheFollowKeepBox) {
  const BoundsCase& c = GetParam();
  aim().x = c.x;
  aim().y = c.y;
  // Nothing is pressed, so any change in this tick comes from the bounds alone.
  headless.tick();
  EXPECT_EQ(aim().x, c.expectX);
  EXPECT_EQ(aim().y, c.expectY);
}

INSTANTIATE_TEST_SUITE_P(Edges, IntroBounds,
                         ::testing::Values(BoundsCase{0, 0, 80, 100}, BoundsCase{2000, 2000, 800, 670},
                                           BoundsCase{80, 670, 80, 670}, BoundsCase{500, 300, 500, 300}),
                         [](const auto& testCase) {
                           return "AimAt" + std::to_string(static_cast<int>(testCase.param.x)) + "x" +
                                  std::to_string(static_cast<int>(testCase.param.y));
                         });

}  // namespace
