/*
 * Pins down how a node's bounds are measured and how asking for a width or height becomes a scale.
 * Small trees of boxes are built, and the bounds functions are asked for them in different spaces:
 * the node's own, its parent's and the screen's. The size tests rest on the same measuring: the
 * requested size is divided by the extent of the unscaled content, while reading a size back uses
 * the transformed bounds. The property tests then reach the same rules through the Property enum
 * and its names.
 */
#include <gtest/gtest.h>

#include "engine/bounds.h"
#include "engine/fixtures.h"
#include "engine/hit_testing.h"
#include "engine/properties.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace engine {
namespace {

using testing::boxShape;
using testing::boxSprite;
using testing::rectPath;

// An empty rectangle is reported as such instead of as four wrong numbers. The assertion returns
// only from this helper, so the calling test carries on.
void expectRect(const Rect& r, double x, double y, double w, double h) {
  ASSERT_FALSE(r.empty);
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(Bounds, StrokeAddsHalfItsWidthOnEverySide) {
  NodePtr node = makeShape("s", {stroked(rectPath(0, 0, 100, 50), Color{}, 10)});
  // Half of the stroke's 10 lies outside each edge: x runs from -5 to 105 and y from -5 to 55.
  expectRect(ownBounds(*node), -5, -5, 110, 60);
}

TEST(Bounds, TextCountsItsWholeBox) {
  Text text("label", "", 200, 40);
  text.x = 30;
  text.y = 12;
  // A node's own bounds leave its position out; only boundsInParent adds the 30 and 12.
  expectRect(ownBounds(text), 0, 0, 200, 40);
  expectRect(boundsInParent(text), 30, 12, 200, 40);
}

TEST(Bounds, SubtreeGathersChildrenThroughTheirTransforms) {
  NodePtr parent = boxSprite("p", 100, 100, 10, 10);
  NodePtr child = boxShape("c", 50, 20, 20, 10);
  child->scaleX = 2;
  parent->addChild(child);
  // The scale acts on the child's box before its x is added: 20 wide becomes 40, running from 50
  // to 90. Joined with the parent's 10 by 10 box that makes 90 by 30.
  expectRect(contentBounds(*parent), 0, 0, 90, 30);
  expectRect(boundsInParent(*parent), 100, 100, 90, 30);
}

TEST(Bounds, ScreenBoundsPassThroughEveryAncestor) {
  NodePtr outer = makeSprite("outer");
  outer->x = 200;
  outer->scaleY = 3;
  NodePtr inner = makeSprite("inner");
  inner->y = 10;
  NodePtr leaf = boxShape("leaf", 0, 0, 5, 5);
  inner->addChild(leaf);
  outer->addChild(inner);
  // The outer scale of 3 turns inner's y of 10 into 30 and the leaf's height of 5 into 15, while
  // outer's own x of 200 stays unscaled.
  expectRect(screenBounds(*leaf), 200, 30, 5, 15);
  expectRect(screenBounds(*outer), 200, 30, 5, 15);
}

TEST(Bounds, QuarterTurnSwapsWidthAndHeight) {
  NodePtr node = boxSprite("n", 0, 0, 100, 40);
  node->rotation = 90;
  EXPECT_NEAR(width(*node), 40, 1e-9);
  EXPECT_NEAR(height(*node), 100, 1e-9);
}

TEST(Bounds, MaskNodeIsLeftOut) {
  NodePtr parent = boxSprite("p", 0, 0, 10, 10);
  NodePtr mask = boxShape("mask", 0, 0, 500, 500);
  parent->addChild(mask);
  parent->setMask(mask);
  expectRect(contentBounds(*parent), 0, 0, 10, 10);
  // Without its role as a mask the node is an ordinary child again, and its box counts.
  parent->setMask(nullptr);
  EXPECT_FALSE(mask->isMask());
  expectRect(contentBounds(*parent), 0, 0, 500, 500);
}

// Bleed is drawn beside its parent but answers nothing: bounds, sizes and both point tests
// stay as they are without it, and only the drawing's own box holds it.
TEST(Bounds, BleedIsDrawnButNoPartOfBoundsOrHits) {
  NodePtr root = makeSprite("root");
  NodePtr panel = boxSprite("panel", 100, 100, 50, 50);
  NodePtr wide = boxShape("wide", -300, 0, 600, 50);
  wide->bleed = true;
  panel->addChild(wide);
  root->addChild(panel);
  expectRect(screenBounds(*panel), 100, 100, 50, 50);
  EXPECT_NEAR(width(*panel), 50, 1e-9);
  setWidth(*panel, 100);
  // The panel alone is 50 wide, so 100 means a scale of 2; with the bleed's 600 counted it would
  // be 100 / 600.
  EXPECT_NEAR(panel->scaleX, 2, 1e-9) << "the size the pulse scales by ignores the bleed";
  // The scale has to be 1 again for the coordinates below: the bleed then runs from 100 - 300 =
  // -200 to 400.
  panel->scaleX = 1;
  expectRect(drawnBounds(*panel, globalTransform(*panel)), -200, 100, 600, 50);
  // Both points lie on the bleed but outside the panel, which covers only 100 to 150 across.
  for (const Vec2 p : {Vec2{-150, 120}, Vec2{350, 120}}) {
    EXPECT_FALSE(pointTest(*panel, p));
    EXPECT_FALSE(shownPointTest(*panel, p));
    EXPECT_EQ(inputTarget(*root, p), nullptr);
  }
  EXPECT_TRUE(pointTest(*panel, {120, 120}));
  EXPECT_EQ(inputTarget(*root, {120, 120}), panel.get());
  // Asked about directly, the bleed node has bounds like any other; it is its parent's bounds that
  // leave it out.
  expectRect(screenBounds(*wide), -200, 100, 600, 50);
}

TEST(Bounds, EmptySpriteHasEmptyBounds) {
  NodePtr node = makeSprite("empty");
  node->x = 40;
  // Having a position must not turn a node without content into a rectangle at x = 40.
  EXPECT_TRUE(boundsInParent(*node).empty);
  EXPECT_DOUBLE_EQ(width(*node), 0);
}

// A starting state, the size asked for and the scale that must result. The wanted scale is the new
// size over the unscaled 100 by 50, so the starting scale has no say in it: 300 by 25 gives 3 and
// 0.5 even from a scale of 0.
struct SizeCase {
  const char* name;
  double startScaleX, startScaleY, rotation;
  double newWidth, newHeight;
  double wantScaleX, wantScaleY;
};

class SetSize : public ::testing::TestWithParam<SizeCase> {};

// The content runs from -20 to 80 across and 0 to 50 down: 100 by 50 before any scale.
TEST_P(SetSize, ScalesSoTheUnrotatedBoundsTakeTheSize) {
  const SizeCase c = GetParam();
  NodePtr node = makeSprite("n");
  node->graphics.push_back(filled(rectPath(-20, 0, 100, 50), Color{}));
  node->scaleX = c.startScaleX;
  node->scaleY = c.startScaleY;
  node->rotation = c.rotation;
  setWidth(*node, c.newWidth);
  setHeight(*node, c.newHeight);
  EXPECT_NEAR(node->scaleX, c.wantScaleX, 1e-12);
  EXPECT_NEAR(node->scaleY, c.wantScaleY, 1e-12);
  EXPECT_DOUBLE_EQ(node->rotation, c.rotation);
  // Width and height are read after rotation, so a turned node need not give back what was set: at
  // 90 degrees, with 200 by 150 asked for, width reads 150.
  if (c.rotation == 0) {
    EXPECT_NEAR(width(*node), c.newWidth, 1e-9);
    EXPECT_NEAR(height(*node), c.newHeight, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SetSize,
                         ::testing::Values(SizeCase{"Grow", 1, 1, 0, 250, 100, 2.5, 2},
                                           SizeCase{"Shrink", 1, 1, 0, 50, 10, 0.5, 0.2},
                                           SizeCase{"FromAnEarlierScale", 3, 0.1, 0, 100, 50, 1, 1},
                                           SizeCase{"FromZeroScale", 0, 0, 0, 300, 25, 3, 0.5},
                                           SizeCase{"ToZero", 1, 1, 0, 0, 0, 0, 0},
                                           SizeCase{"RotatedUsesTheUnrotatedBounds", 1, 1, 90, 200, 150, 2, 3},
                                           SizeCase{"RotatedOddAngle", 2, 2, 33, 50, 100, 0.5, 2}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SetSize, ChildrenScaleWithTheParent) {
  NodePtr parent = boxSprite("p", 0, 0, 100, 20);
  NodePtr child = boxShape("c", 40, 0, 60, 20);
  parent->addChild(child);
  setWidth(*parent, 50);
  EXPECT_NEAR(parent->scaleX, 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(child->scaleX, 1);
  // Only the parent's scale changes, and it halves both the child's offset of 40 and its width of
  // 60 on screen.
  expectRect(screenBounds(*child), 20, 0, 30, 20);
}

TEST(SetSize, StrokeIsPartOfTheMeasuredWidth) {
  NodePtr node = makeShape("s", {filledStroked(rectPath(0, 0, 90, 40), Color{}, Color{}, 10)});
  setWidth(*node, 200);
  // The stroke adds 5 on each side, so the 90 wide path measures 100 and a width of 200 needs a
  // scale of 2.
  EXPECT_NEAR(node->scaleX, 2, 1e-12);
  EXPECT_NEAR(width(*node), 200, 1e-9);
}

TEST(SetSize, EmptyContentIgnoresTheSize) {
  NodePtr node = makeSprite("empty");
  node->scaleX = 1.5;
  // With no content there is no extent to divide by, so both setters must leave the scale as it
  // was.
  setWidth(*node, 100);
  setHeight(*node, 100);
  EXPECT_DOUBLE_EQ(node->scaleX, 1.5);
  EXPECT_DOUBLE_EQ(node->scaleY, 1);
}

TEST(Properties, WidthAndHeightGoThroughTheSizeRules) {
  NodePtr node = boxSprite("n", 0, 0, 40, 20);
  setProperty(*node, Property::Width, 80);
  setProperty(*node, Property::Height, 5);
  EXPECT_NEAR(node->scaleX, 2, 1e-12);
  EXPECT_NEAR(node->scaleY, 0.25, 1e-12);
  EXPECT_NEAR(getProperty(*node, Property::Width), 80, 1e-9);
  EXPECT_NEAR(getProperty(*node, Property::Height), 5, 1e-9);
}

TEST(Properties, NamesMapToTheirProperty) {
  const std::pair<const char*, Property> known[] = {{"x", Property::X},
                                                    {"y", Property::Y},
                                                    {"scaleX", Property::ScaleX},
                                                    {"scaleY", Property::ScaleY},
                                                    {"rotation", Property::Rotation},
                                                    {"alpha", Property::Alpha},
                                                    {"width", Property::Width},
                                                    {"height", Property::Height}};
  for (const auto& [name, property] : known) {
    SCOPED_TRACE(name);
    ASSERT_EQ(propertyNamed(name), property);
    NodePtr node = boxSprite("n", 0, 0, 10, 10);
    // One value serves all the properties: on the 10 by 10 box a width of 4 is stored as a scale
    // of 0.4 and still reads back as 4. Alpha must return 4 too, so it is not clamped here.
    setProperty(*node, property, 4);
    EXPECT_NEAR(getProperty(*node, property), 4, 1e-9);
  }
  // Names match by exact case, and one outside the table gives no property instead of a default.
  EXPECT_FALSE(propertyNamed("Alpha").has_value());
  EXPECT_FALSE(propertyNamed("").has_value());
  EXPECT_FALSE(propertyNamed("visible").has_value());
}

}  // namespace
}  // namespace engine
