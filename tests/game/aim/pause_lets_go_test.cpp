// A pause ends the fingers it interrupts as lifts off their press targets: the thumb on the
// joystick lets go, so the aim stands still when play resumes, whether the thumb was lifted while
// the game was away or not.
#include <gtest/gtest.h>

#include "game/stage_fixture.h"
#include "platform/pause_gate.h"

namespace {

using testing_support::StageFixture;

struct Quiet {
  void setMuted(bool) {}
  void reset() {}
};

class PauseLetsGo : public StageFixture {
 protected:
  engine::Node& aim() { return object("mcPlayer"); }

  // Holds the joystick pushed right with the primary finger until the aim is moving.
  void holdRight() {
    headless.down(1, state()._startX, state()._startY);
    headless.move(1, state()._startX + 90, state()._startY);
    headless.tick(3);
    ASSERT_TRUE(state().dragging);
  }

  void pauseAndResume(bool liftWhileAway) {
    Quiet quiet;
    ASSERT_TRUE(gate.update(true, quiet, headless.runtime().input(), quiet));
    headless.deliver();
    // A lift reported while away belongs to no finger any more.
    if (liftWhileAway) headless.up(1, state()._startX + 90, state()._startY);
    ASSERT_TRUE(gate.update(false, quiet, headless.runtime().input(), quiet));
  }

  platform::PauseGate gate;
};

TEST_F(PauseLetsGo, TheHeldJoystickLetsGoAndTheAimStaysStill) {
  for (const bool liftWhileAway : {false, true}) {
    SCOPED_TRACE(liftWhileAway ? "lifted while away" : "still down on resume");
    playStage(1, 1);
    holdRight();
    pauseAndResume(liftWhileAway);
    EXPECT_FALSE(state().dragging);
    EXPECT_FALSE(headless.runtime().input().anyDown());
    const double x = aim().x, y = aim().y;
    headless.tick(30);
    EXPECT_EQ(aim().x, x);
    EXPECT_EQ(aim().y, y);
  }
}

TEST_F(PauseLetsGo, ANewTouchAfterTheResumeHoldsTheJoystickAgain) {
  playStage(1, 1);
  holdRight();
  pauseAndResume(true);
  holdRight();
  const double x = aim().x;
  headless.tick();
  EXPECT_GT(aim().x, x);
}

}  // namespace
