/*
 * Checks the geometry beneath drawing and hit testing: affine transforms, boxes with an explicit
 * empty state, and paths flattened into polylines. Transforms are compared with placeBy, which
 * does the arithmetic on its own, so an error in Affine cannot hide in the expected value. Path
 * tests read bounds() and flattened(), whose result is cached between calls and has to be renewed
 * once a command is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/fixtures.h"
#include "engine/geometry.h"
#include "engine/path.h"

namespace engine {
namespace {

using testing::placeBy;

constexpr double kEps = 1e-9;

// A node's placement and one point in its own space; rotation is in degrees.
struct ComposeCase {
  const char* name;
  double x, y, scaleX, scaleY, rotation;
  Vec2 local;
};

class AffineCompose : public ::testing::TestWithParam<ComposeCase> {};

// The node order is translate, rotate clockwise, scale; a swapped order or a
// counter-clockwise turn moves these points.
TEST_P(AffineCompose, PlacesPointsAsTranslateRotateScale) {
  const ComposeCase c = GetParam();
  const Affine m = Affine::compose(c.x, c.y, c.scaleX, c.scaleY, c.rotation);
  const Vec2 got = m.apply(c.local);
  // ScaledQuarterTurn shows the order: (0,1) scales to (0,3), turns to (-3,0) and lands on (7,20).
  // Turning before scaling would give (8,20).
  const Vec2 want = placeBy({c.x, c.y}, c.scaleX, c.scaleY, c.rotation, c.local);
  EXPECT_NEAR(got.x, want.x, kEps);
  EXPECT_NEAR(got.y, want.y, kEps);

  // The way back exists only while both scales are non-zero, so a case with a zero scale does not
  // belong in this table.
  const Vec2 back = m.inverted().apply(got);
  EXPECT_NEAR(back.x, c.local.x, 1e-9);
  EXPECT_NEAR(back.y, c.local.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, AffineCompose,
                         ::testing::Values(ComposeCase{"Identity", 0, 0, 1, 1, 0, {3, 4}},
                                           ComposeCase{"MovedQuarterTurn", 10, 20, 1, 1, 90, {1, 0}},
                                           ComposeCase{"ScaledQuarterTurn", 10, 20, 2, 3, 90, {0, 1}},
                                           ComposeCase{"UnevenScaleThirtyDegrees", -5, 7, 0.5, 4, 30, {10, -6}},
                                           ComposeCase{"MirroredHalfTurn", 100, 50, -1, 1, 180, {2, 9}},
                                           ComposeCase{"BackwardEighthTurn", 0, 0, 1.5, 0.25, -45, {-8, 12}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Affine, QuarterTurnIsClockwiseOnScreen) {
  // With y pointing down, clockwise takes the x axis onto the y axis.
  const Vec2 p = Affine::compose(0, 0, 1, 1, 90).apply({1, 0});
  EXPECT_NEAR(p.x, 0, kEps);
  EXPECT_NEAR(p.y, 1, kEps);
}

TEST(Affine, ProductAppliesTheInnerTransformFirst) {
  const Affine outer = Affine::compose(100, 0, 2, 2, 0);
  const Affine inner = Affine::compose(0, 0, 1, 1, 90);
  // The inner turn takes (5,0) to (0,5), then the outer doubles and shifts it to (100,10). In the
  // other order the point would end at (0,110).
  const Vec2 viaProduct = (outer * inner).apply({5, 0});
  const Vec2 stepwise = outer.apply(inner.apply({5, 0}));
  EXPECT_NEAR(viaProduct.x, stepwise.x, kEps);
  EXPECT_NEAR(viaProduct.y, stepwise.y, kEps);
  EXPECT_NEAR(viaProduct.x, 100, kEps);
  EXPECT_NEAR(viaProduct.y, 10, kEps);
}

TEST(Affine, TransformedBoxHoldsEveryCorner) {
  // The turned corners are (0,0), (7.07,7.07), (0,14.14) and (-7.07,7.07), so the box starts left
  // of the origin and is one diagonal wide and high.
  const Rect r = Affine::compose(0, 0, 1, 1, 45).applyToRect(Rect::of(0, 0, 10, 10));
  const double diag = 10 * std::sqrt(2.0);
  EXPECT_NEAR(r.width, diag, 1e-9);
  EXPECT_NEAR(r.height, diag, 1e-9);
  EXPECT_NEAR(r.x, -diag / 2, 1e-9);
  EXPECT_NEAR(r.y, 0, 1e-9);
}

struct OverlapCase {
  Rect a, b;
  bool overlaps;
};

// Boxes that meet at x = 10 overlap, while a gap of 0.01 parts them. A default Rect is empty and
// overlaps nothing, even though the other box touches the origin.
TEST(Rect, OverlapIncludesTouchingEdgesAndNeverEmptyBoxes) {
  const OverlapCase cases[] = {
      {Rect::of(0, 0, 10, 10), Rect::of(5, 5, 10, 10), true},    {Rect::of(0, 0, 10, 10), Rect::of(10, 0, 5, 5), true},
      {Rect::of(0, 0, 10, 10), Rect::of(10.01, 0, 5, 5), false}, {Rect::of(0, 0, 10, 10), Rect::of(2, 2, 1, 1), true},
      {Rect::of(0, 0, 10, 10), Rect::of(0, -6, 10, 5), false},   {Rect::of(0, 0, 10, 10), Rect{}, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "b at " << c.b.x << "," << c.b.y);
    EXPECT_EQ(c.a.overlaps(c.b), c.overlaps);
    // Asked both ways round, since the answer must not depend on which box comes first.
    EXPECT_EQ(c.b.overlaps(c.a), c.overlaps);
  }
}

TEST(Rect, UnionIgnoresEmptyBoxes) {
  Rect r;
  // An empty box is not a zero-sized box at the origin. If it counted as one, the final y would be
  // 0 and not 5.
  r.include(Rect{});
  EXPECT_TRUE(r.empty);
  r.include(Rect::of(5, 5, 1, 1));
  r.include(Rect{});
  r.include(Vec2{-5, 20});
  EXPECT_FALSE(r.empty);
  EXPECT_DOUBLE_EQ(r.x, -5);
  EXPECT_DOUBLE_EQ(r.y, 5);
  // From -5 to the box's right edge at 6, and below from 5 to the point at 20.
  EXPECT_DOUBLE_EQ(r.width, 11);
  EXPECT_DOUBLE_EQ(r.height, 15);
}

TEST(Path, BoundsFollowLaterCommands) {
  Path p;
  p.moveTo(0, 0).lineTo(10, 10);
  // This call also fills the cache, which the lineTo below then has to drop.
  EXPECT_DOUBLE_EQ(p.bounds().width, 10);
  // The flattening is cached, so a later command must drop the cache.
  p.lineTo(50, -20);
  EXPECT_DOUBLE_EQ(p.bounds().width, 50);
  EXPECT_DOUBLE_EQ(p.bounds().y, -20);
  // From -20 up to the 10 left by the earlier line.
  EXPECT_DOUBLE_EQ(p.bounds().height, 30);
}

TEST(Path, FlatteningIsKeptBetweenCalls) {
  Path p;
  p.circle(0, 0, 40);
  const std::vector<Polyline>* first = &p.flattened();
  // Compares addresses, so it shows that the same vector comes back, not merely an equal one.
  EXPECT_EQ(first, &p.flattened());
}

TEST(Path, EachBuilderAddsOneClosedSubpath) {
  Path p;
  p.rect(0, 0, 10, 10).circle(50, 50, 5).roundedRect(0, 0, 30, 20, 4).polygon({{0, 0}, {4, 0}, {0, 4}});
  const auto& lines = p.flattened();
  // A builder that carried on the previous subpath would leave fewer than four lines.
  ASSERT_EQ(lines.size(), 4u);
  for (const Polyline& line : lines) EXPECT_TRUE(line.closed);
}

TEST(Path, OpenSubpathStaysOpen) {
  Path p;
  p.moveTo(0, 0).lineTo(10, 0).lineTo(10, 10);
  ASSERT_EQ(p.flattened().size(), 1u);
  EXPECT_FALSE(p.flattened()[0].closed);
  EXPECT_EQ(p.flattened()[0].points.size(), 3u);
}

class CircleFlattening : public ::testing::TestWithParam<double> {};

// Hit tests are only as exact as the flattening: every point and every chord midpoint stays
// close to the circle the artwork means.
TEST_P(CircleFlattening, StaysCloseToTheCircle) {
  const double r = GetParam();
  Path p;
  p.circle(200, 100, r);
  const Rect b = p.bounds();
  EXPECT_NEAR(b.x, 200 - r, 0.05);
  EXPECT_NEAR(b.right(), 200 + r, 0.05);
  EXPECT_NEAR(b.y, 100 - r, 0.05);
  EXPECT_NEAR(b.bottom(), 100 + r, 0.05);
  const auto& pts = p.flattened().at(0).points;
  // Written as i + 1 < size so that an empty list does not wrap the unsigned subtraction. The last
  // point is used only for its midpoint.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 mid{(pts[i].x + pts[i + 1].x) / 2, (pts[i].y + pts[i + 1].y) / 2};
    // The limit for the points grows with the radius, about 0.11 at 375, while chord midpoints get
    // a fixed 0.15.
    EXPECT_NEAR(std::hypot(pts[i].x - 200, pts[i].y - 100), r, r * 3e-4 + 1e-9);
    EXPECT_NEAR(std::hypot(mid.x - 200, mid.y - 100), r, 0.15);
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, CircleFlattening, ::testing::Values(2.0, 20.0, 100.0, 375.0), [](const auto& testCase) {
  // Test names may not contain a dot, so the radius is cut to an integer. Two radii with the same
  // whole part would clash.
  return "Radius" + std::to_string(static_cast<int>(testCase.param));
});

TEST(Path, ArcRunsClockwiseFromStartToEnd) {
  Path p;
  p.arc(0, 0, 10, 0, 90);
  const auto& pts = p.flattened().at(0).points;
  ASSERT_GE(pts.size(), 2u);
  EXPECT_NEAR(pts.front().x, 10, 1e-9);
  EXPECT_NEAR(pts.front().y, 0, 1e-9);
  EXPECT_NEAR(pts.back().x, 0, 1e-9);
  EXPECT_NEAR(pts.back().y, 10, 1e-9);
  for (const Vec2& q : pts) {
    EXPECT_NEAR(std::hypot(q.x, q.y), 10, 0.01);
    // Staying in the quarter where x and y are both positive rules out the long way round. The
    // small margin absorbs rounding at the ends.
    EXPECT_GE(q.x, -1e-9);
    EXPECT_GE(q.y, -1e-9);
  }
  EXPECT_FALSE(p.flattened()[0].closed);
}

}  // namespace
}  // namespace engine
