/*
 * Checks the easing curve on its own, then the tweens that apply it to node properties. A tween
 * takes its duration in seconds but its start and updates as clock readings in milliseconds. Each
 * value is computed from the time passed since the start, so tests can jump the clock freely.
 * Tweens that are finished, or whose node is gone, leave the running count at the next update.
 */
#include <gtest/gtest.h>

#include "engine/fixtures.h"
#include "engine/runtime.h"
#include "engine/tween.h"

namespace engine {
namespace {

using testing::boxSprite;

TEST(BackEaseOut, MatchesTheStandardCurve) {
  const std::pair<double, double> cases[] = {
      {0.0, 0.0}, {0.1, 0.408828}, {0.25, 0.817410}, {0.5, 1.087697}, {0.9, 1.014314}, {1.0, 1.0},
  };
  for (const auto& [t, want] : cases) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(backEaseOut(t), want, 1e-6);
  }
}

TEST(BackEaseOut, OvershootsByAboutTenPercentNearFiftyEightPercent) {
  double peak = 0, peakAt = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double t = i / 1000.0;
    if (backEaseOut(t) > peak) {
      peak = backEaseOut(t);
      peakAt = t;
    }
  }
  // Samples lie 0.001 apart and can miss the true peak slightly, hence the tolerances.
  EXPECT_NEAR(peak, 1.1, 5e-4);
  EXPECT_NEAR(peakAt, 0.58, 0.01);
  // Rising to the peak and settling back after it, with no second swing.
  for (int i = 1; i <= 1000; ++i) {
    const double t = i / 1000.0, before = (i - 1) / 1000.0;
    if (t <= peakAt) {
      EXPECT_GT(backEaseOut(t), backEaseOut(before)) << t;
    } else {
      EXPECT_LT(backEaseOut(t), backEaseOut(before)) << t;
    }
  }
}

TEST(Tweens, SetsTheStartValueAtOnceAndFollowsRealTime) {
  NodePtr node = boxSprite("n", 10, 0, 10, 10);
  Tweens tweens;
  tweens.start(*node, {Property::Y, 100, 300, 2.0}, 1000);
  EXPECT_DOUBLE_EQ(node->y, 100);
  EXPECT_DOUBLE_EQ(node->x, 10);
  // The start is 1000 and the duration 2000 ms, so a reading of 1500 gives 500 / 2000 = 0.25.
  const std::pair<double, double> at[] = {{1000, 0}, {1500, 0.25}, {2000, 0.5}, {2900, 0.95}};
  for (const auto& [now, t] : at) {
    tweens.update(now);
    EXPECT_NEAR(node->y, 100 + 200 * backEaseOut(t), 1e-9) << now;
  }
  EXPECT_EQ(tweens.running(), 1u);
  // Past the end at 3000, the value lands exactly on the target instead of following the curve
  // further.
  tweens.update(3500);
  EXPECT_DOUBLE_EQ(node->y, 300);
  EXPECT_EQ(tweens.running(), 0u);
  // A finished tween must no longer write to the node, so this value has to survive the next
  // update.
  node->y = 5;
  tweens.update(4000);
  EXPECT_DOUBLE_EQ(node->y, 5);
}

TEST(Tweens, RestartOnTheSamePropertyReplacesTheOldTween) {
  NodePtr node = makeSprite("n");
  Tweens tweens;
  tweens.start(*node, {Property::X, 0, 100, 1.0}, 0);
  tweens.update(500);
  tweens.start(*node, {Property::X, 200, 300, 1.0}, 500);
  EXPECT_DOUBLE_EQ(node->x, 200);
  EXPECT_EQ(tweens.running(), 1u);
  // The new tween is halfway here, while the old one would just be ending and writing 100 to the
  // same x.
  tweens.update(1000);
  EXPECT_NEAR(node->x, 200 + 100 * backEaseOut(0.5), 1e-9);
  tweens.update(1500);
  EXPECT_DOUBLE_EQ(node->x, 300);
}

TEST(Tweens, OtherPropertiesAndOtherNodesRunSideBySide) {
  NodePtr a = makeSprite("a");
  NodePtr b = makeSprite("b");
  Tweens tweens;
  tweens.start(*a, {Property::X, 0, 10, 1.0}, 0);
  tweens.start(*a, {Property::Alpha, 1, 0, 1.0}, 0);
  tweens.start(*b, {Property::X, 0, 50, 1.0}, 0);
  EXPECT_EQ(tweens.running(), 3u);
  tweens.update(1000);
  EXPECT_DOUBLE_EQ(a->x, 10);
  EXPECT_DOUBLE_EQ(a->alpha, 0);
  EXPECT_DOUBLE_EQ(b->x, 50);
}

TEST(Tweens, SizeTweenScalesTheNode) {
  NodePtr node = boxSprite("hole", 0, 0, 20, 20);
  Tweens tweens;
  // The box is 20 wide, so a width of 0 means scale 0 and a width of 40 means scale 2.
  tweens.start(*node, {Property::Width, 0, 40, 0.5}, 0);
  EXPECT_DOUBLE_EQ(node->scaleX, 0);
  tweens.update(500);
  EXPECT_NEAR(node->scaleX, 2, 1e-12);
}

TEST(Tweens, ZeroDurationLandsAtOnce) {
  NodePtr node = makeSprite("n");
  Tweens tweens;
  tweens.start(*node, {Property::Rotation, 0, 90, 0}, 0);
  // No time has passed and none is needed; progress must count as complete rather than come from 0
  // / 0.
  tweens.update(0);
  EXPECT_DOUBLE_EQ(node->rotation, 90);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST(Tweens, NodeThatGoesAwayEndsItsTween) {
  Tweens tweens;
  NodePtr node = makeSprite("n");
  tweens.start(*node, {Property::X, 0, 100, 1.0}, 0);
  // Drops the last owner. At 500 the tween would be only half done, so the count of 0 comes from
  // the lost node and not from the end time.
  node.reset();
  tweens.update(500);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST(Tweens, RuntimeTimesThemByTheClockNotByTicks) {
  Runtime rt;
  Node& node = rt.root().addChild(makeSprite("n"));
  rt.tweens().start(node, {Property::X, 0, 100, 1.0}, rt.now());
  // Two uneven steps reach the same time as many even ones would.
  rt.step(100);
  rt.step(400);
  EXPECT_NEAR(node.x, 100 * backEaseOut(0.5), 1e-9);
}

}  // namespace
}  // namespace engine
