/*
 * Checks that drawnPointNearCentre answers with a place that is really painted, as close as
 * possible to the middle of a node's bounds. The tests build small nodes from filled paths and
 * compare the answer with distances known from the geometry. Where the centre itself is empty,
 * engine::pointTest judges separately whether the answer is drawn. Nodes with nothing painted must
 * give no point.
 */
#include "platform/seam/drawn_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/path.h"

namespace {

engine::NodePtr shapeOf(const engine::Path& path, engine::FillRule rule = engine::FillRule::NonZero) {
  return engine::makeShape("art", {engine::filled(path, engine::Color::hex(0x00ff00), rule)});
}

double distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(DrawnPoint, ADrawnCentreIsTheAnswer) {
  auto sprite = engine::makeSprite("button");
  sprite->x = 300;
  sprite->y = 200;
  // The rectangle is centred on the sprite's own origin, so the expected answer is the sprite's
  // position, (300, 200).
  sprite->addChild(shapeOf(engine::Path().rect(-50, -20, 100, 40)));
  const auto point = platform::drawnPointNearCentre(*sprite);
  ASSERT_TRUE(point);
  EXPECT_DOUBLE_EQ(point->x, 300);
  EXPECT_DOUBLE_EQ(point->y, 200);
}

TEST(DrawnPoint, AHollowCentreGivesTheNearestDrawnPoint) {
  // Even-odd filling leaves the inner circle empty, so only the band from 30 to 40 units out is
  // drawn.
  auto ring = shapeOf(engine::Path().circle(0, 0, 40).circle(0, 0, 30), engine::FillRule::EvenOdd);
  ring->x = 500;
  ring->y = 400;
  // Makes sure the centre is hollow; otherwise the search outward would not be tested.
  ASSERT_FALSE(engine::pointTest(*ring, {500, 400}));
  const auto point = platform::drawnPointNearCentre(*ring);
  ASSERT_TRUE(point);
  EXPECT_TRUE(engine::pointTest(*ring, *point));
  EXPECT_NEAR(distance(*point, {500, 400}), 30, 1) << "the inner edge is the nearest drawn place";
}

TEST(DrawnPoint, TheNearestPieceWinsOverOnesSeenEarlierInTheBox) {
  // Corner pieces span the bounds, centred on (305, 305). The diagonal piece is reached first
  // going outward square by square, yet the piece straight to the right is nearer.
  auto sprite = engine::makeSprite("spread");
  sprite->addChild(shapeOf(engine::Path().rect(0, 0, 10, 10)));
  sprite->addChild(shapeOf(engine::Path().rect(600, 600, 10, 10)));
  // Its nearest corner is 30 away on both axes, about 42.4 in a straight line. The next piece
  // begins 35 to the right and spans y 302..308, level with the centre.
  sprite->addChild(shapeOf(engine::Path().rect(335, 335, 5, 5)));
  sprite->addChild(shapeOf(engine::Path().rect(340, 302, 5, 6)));
  const auto point = platform::drawnPointNearCentre(*sprite);
  ASSERT_TRUE(point);
  EXPECT_TRUE(engine::pointTest(*sprite, *point));
  EXPECT_NEAR(point->x, 340, 1.5);
  EXPECT_NEAR(point->y, 305, 1.5);
}

TEST(DrawnPoint, AFarCornerIsStillFound) {
  auto sprite = engine::makeSprite("corners");
  // The only drawn piece. The outline stretches the bounds to 1000 x 1000, so the search starts at
  // (500, 500), about 700 units away.
  sprite->addChild(shapeOf(engine::Path().rect(0, 0, 4, 4)));
  auto outline = std::make_shared<engine::Path>();
  outline->moveTo(0, 0).lineTo(1000, 1000);
  // A path with neither fill nor stroke widens the bounds but is never drawn.
  sprite->graphics.push_back({outline, std::nullopt, std::nullopt});
  const auto point = platform::drawnPointNearCentre(*sprite);
  ASSERT_TRUE(point);
  EXPECT_TRUE(engine::pointTest(*sprite, *point));
  // Half a unit past the piece's edge at 4 is allowed for.
  EXPECT_LT(point->x, 4.5);
  EXPECT_LT(point->y, 4.5);
}

TEST(DrawnPoint, NothingDrawnAnswersNothing) {
  auto sprite = engine::makeSprite("empty");
  EXPECT_FALSE(platform::drawnPointNearCentre(*sprite));
  // The second way to be empty: the sprite now has a path and so bounds to search, but no paint to
  // find.
  auto outline = std::make_shared<engine::Path>();
  outline->rect(0, 0, 40, 40);
  sprite->graphics.push_back({outline, std::nullopt, std::nullopt});
  EXPECT_FALSE(platform::drawnPointNearCentre(*sprite));
}

}  // namespace
