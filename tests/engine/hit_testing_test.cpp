/*
 * Checks which points and boxes count as touching a node, and which node takes the input at a
 * point. Shapes are placed under moved, scaled and turned parents, and their local points are
 * carried to the screen by placeBy, apart from the engine's own transform. pointTest looks at
 * geometry alone, shownPointTest also leaves out what is not drawn, boxTest compares screen boxes,
 * and inputTarget picks the topmost node that takes input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/clip.h"
#include "engine/fixtures.h"
#include "engine/hit_testing.h"
#include "engine/text.h"

namespace engine {
namespace {

using testing::boxShape;
using testing::boxSprite;
using testing::placeBy;
using testing::rectPath;

// Where a shape stands: a parent placed on screen, the shape offset inside it.
struct Placement {
  // Origin, scale and rotation go to the parent; offset goes to the shape inside it and is
  // therefore scaled and turned as well.
  const char* name;
  Vec2 origin;
  double scaleX, scaleY, rotation;
  Vec2 offset;
};

// In SquashedQuarterTurn the local point (0,0) becomes the offset (100,0), scales to (150,0),
// turns to (0,150) and lands at (600,525).
const Placement kPlacements[] = {
    {"Identity", {0, 0}, 1, 1, 0, {0, 0}},
    {"ScaledAndTurned", {400, 300}, 2, 2, 30, {0, 0}},
    {"SquashedQuarterTurn", {600, 375}, 1.5, 0.75, 90, {100, 0}},
    {"StretchedBackwards", {200, 200}, 0.5, 3, -120, {-30, 40}},
};

// Holds the shape under a parent with the placement and answers in screen points.
struct Placed {
  NodePtr parent = makeSprite("parent");
  NodePtr shape;
  Placement where;

  Placed(const Placement& p, std::vector<DrawItem> items) : where(p) {
    parent->x = p.origin.x;
    parent->y = p.origin.y;
    parent->scaleX = p.scaleX;
    parent->scaleY = p.scaleY;
    parent->rotation = p.rotation;
    shape = makeShape("shape", std::move(items));
    shape->x = p.offset.x;
    shape->y = p.offset.y;
    parent->addChild(shape);
  }

  // The offset is added before placeBy because the parent's scale and rotation apply to it too.
  Vec2 screen(Vec2 local) const {
    return placeBy(where.origin, where.scaleX, where.scaleY, where.rotation,
                   {where.offset.x + local.x, where.offset.y + local.y});
  }
  // Points are written in the shape's own space, so one table of expected hits serves all
  // placements.
  bool hits(Vec2 local) const { return pointTest(*shape, screen(local)); }
};

// Both circles run the same way round. A point in the hole is wound twice, which is even, so
// even-odd leaves it open, but not zero, so non-zero fills it.
Path ring() { return Path().circle(0, 0, 100).circle(0, 0, 50); }

// The inner circle traced the other way round, so the non-zero rule leaves the hole too.
Path ringWithReversedHole() {
  Path p;
  p.circle(0, 0, 100);
  std::vector<Vec2> inner;
  for (int i = 0; i < 128; ++i) {
    // The minus sign reverses the direction. With 128 corners the polygon strays less than 0.02
    // from the circle, so the test point at distance 49 stays inside.
    const double a = -2 * kPi * i / 128;
    inner.push_back({50 * std::cos(a), 50 * std::sin(a)});
  }
  return p.polygon(inner);
}

struct RingPoint {
  Vec2 local;
  bool evenOdd;  // hit under the even-odd rule
  bool nonZero;  // hit under the non-zero rule with both circles traced alike
};

// The points lie close to both edges without sitting on them: 49 and 51 around the inner circle,
// and 99 and about 100.4, from (71,71), around the outer one.
const RingPoint kRingPoints[] = {
    {{0, 0}, false, true},    {{30, 30}, false, true},  {{0, 49}, false, true},   {{0, 51}, true, true},
    {{75, 0}, true, true},    {{0, -75}, true, true},   {{53, 53}, true, true},   {{-99, 0}, true, true},
    {{101, 0}, false, false}, {{71, 71}, false, false}, {{0, 140}, false, false},
};

class RingUnderPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(RingUnderPlacement, EvenOddLeavesTheHoleOpen) {
  // Expects the evenOdd column, where distances below 50 are misses.
  const Placed placed(GetParam(), {filled(ring(), Color{}, FillRule::EvenOdd)});
  for (const RingPoint& p : kRingPoints) {
    SCOPED_TRACE(::testing::Message() << "local " << p.local.x << "," << p.local.y);
    EXPECT_EQ(placed.hits(p.local), p.evenOdd);
  }
}

TEST_P(RingUnderPlacement, NonZeroFillsTheHoleOfLikeTracedCircles) {
  const Placed placed(GetParam(), {filled(ring(), Color{}, FillRule::NonZero)});
  for (const RingPoint& p : kRingPoints) {
    SCOPED_TRACE(::testing::Message() << "local " << p.local.x << "," << p.local.y);
    EXPECT_EQ(placed.hits(p.local), p.nonZero);
  }
}

TEST_P(RingUnderPlacement, NonZeroLeavesAReverseTracedHoleOpen) {
  // The reversed inner circle cancels the outer one, so winding in the hole is zero. That is why
  // the evenOdd column is expected although the rule is non-zero.
  const Placed placed(GetParam(), {filled(ringWithReversedHole(), Color{}, FillRule::NonZero)});
  for (const RingPoint& p : kRingPoints) {
    SCOPED_TRACE(::testing::Message() << "local " << p.local.x << "," << p.local.y);
    EXPECT_EQ(placed.hits(p.local), p.evenOdd);
  }
}

// Points are in the shape's space, where the 10-wide stroke reaches 5 from the line.
struct StrokePoint {
  Vec2 local;
  bool hit;
};

// A 10-wide stroke along (0,0)-(100,0): half a width each side and round the ends.
const StrokePoint kStrokePoints[] = {
    {{50, 4.9}, true}, {{50, 5.1}, false}, {{50, -4.9}, true}, {{0, 0}, true},    {{-4, 0}, true},
    {{-6, 0}, false},  {{103, 3}, true},   {{104, 4}, false},  {{50, 30}, false},
};

// The round end shows in two points: (103,3) is 4.24 from the end and hits, (104,4) is 5.66 away
// and misses. A square end would take both.
TEST_P(RingUnderPlacement, StrokeReachesHalfItsWidthScaledWithTheShape) {
  const Placed placed(GetParam(), {stroked(Path().moveTo(0, 0).lineTo(100, 0), Color{}, 10)});
  for (const StrokePoint& p : kStrokePoints) {
    SCOPED_TRACE(::testing::Message() << "local " << p.local.x << "," << p.local.y);
    EXPECT_EQ(placed.hits(p.local), p.hit);
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, RingUnderPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PointTest, ClosedOutlineStrokesItsClosingEdge) {
  NodePtr frame = makeShape("frame", {stroked(rectPath(0, 0, 100, 100), Color{}, 4)});
  // The rectangle's closing edge is its left side.
  EXPECT_TRUE(pointTest(*frame, {0, 50}));
  // The stroke is 4 wide, so it reaches 2 to each side of the edge.
  EXPECT_TRUE(pointTest(*frame, {-1.9, 50}));
  EXPECT_FALSE(pointTest(*frame, {-2.1, 50}));
  EXPECT_TRUE(pointTest(*frame, {100, 50}));
  // There is no fill, so the middle of the frame is not hit.
  EXPECT_FALSE(pointTest(*frame, {50, 50}));
}

TEST(PointTest, OpenOutlineFillsAsIfClosedButStrokesOnlyItsSegments) {
  // Three corners of a square without the way back; the missing edge is the diagonal from
  // (100,100) to (0,0).
  const Path open = Path().moveTo(0, 0).lineTo(100, 0).lineTo(100, 100);
  NodePtr outline = makeShape("outline", {stroked(open, Color{}, 4)});
  NodePtr area = makeShape("area", {filled(open, Color{})});
  const Vec2 onMissingEdge{50, 50};
  EXPECT_FALSE(pointTest(*outline, onMissingEdge));
  // The fill closes the outline for itself, and a point exactly on that closing edge counts as
  // inside.
  EXPECT_TRUE(pointTest(*area, onMissingEdge));
  EXPECT_TRUE(pointTest(*area, {80, 20}));
  // Mirrored across the diagonal from the point above, so it falls outside the triangle.
  EXPECT_FALSE(pointTest(*area, {20, 80}));
}

TEST(PointTest, FilledAndStrokedCountsTheStrokeOutsideTheFill) {
  // Half of the 20-wide stroke lies outside the radius of 50, so the disc reaches to 60.
  NodePtr disc = makeShape("disc", {filledStroked(Path().circle(0, 0, 50), Color{}, Color{}, 20)});
  EXPECT_TRUE(pointTest(*disc, {0, 0}));
  EXPECT_TRUE(pointTest(*disc, {59, 0}));
  EXPECT_FALSE(pointTest(*disc, {61, 0}));
}

TEST(PointTest, TextCountsItsBoxUnderItsParent) {
  NodePtr panel = makeSprite("panel");
  panel->x = 100;
  panel->y = 100;
  panel->scaleX = 2;
  // Under the panel the 200 by 40 box covers x from 100 to 500 and y from 100 to 140 on screen;
  // only the width is doubled.
  auto label = std::make_shared<Text>("label", "", 200, 40);
  panel->addChild(label);
  EXPECT_TRUE(pointTest(*label, {120, 110}));
  EXPECT_TRUE(pointTest(*label, {499, 139}));
  EXPECT_FALSE(pointTest(*label, {501, 110}));
  EXPECT_FALSE(pointTest(*label, {120, 141}));
  // The panel has no geometry of its own and is hit through its label.
  EXPECT_TRUE(pointTest(*panel, {300, 120}));
}

TEST(PointTest, ContainerIsHitWhereAnyDescendantIs) {
  NodePtr group = makeSprite("group");
  NodePtr inner = makeSprite("inner");
  inner->x = 300;
  inner->addChild(boxShape("far", 0, 0, 10, 10));
  group->addChild(boxShape("near", 0, 0, 10, 10));
  group->addChild(inner);
  EXPECT_TRUE(pointTest(*group, {5, 5}));
  EXPECT_TRUE(pointTest(*group, {305, 5}));
  // This point is inside the box around the whole group but on neither child, so testing the
  // group's bounds would be wrong here.
  EXPECT_FALSE(pointTest(*group, {150, 5}));
}

// The game's point test sees all geometry; the shown test, which finds points for scripts to
// touch, sees only what is drawn (alpha 0 is still drawn, as far as touches go).
TEST(PointTest, AlphaVisibilityAndMasksPlayNoPartButShownGeometryLeavesTheUndrawnOut) {
  // apply gets the target and a second node that can act as its mask or be masked by it. shown is
  // what shownPointTest should say, while pointTest has the same answer in all rows.
  struct Change {
    const char* what;
    std::function<void(Node&, const NodePtr&)> apply;
    bool shown;
  };
  // The masked row stays shown although the mask at 500,500 does not cover the point: masking is
  // not looked at. Being a mask is different, since a mask is not drawn itself.
  const Change changes[] = {
      {"as placed", [](Node&, const NodePtr&) {}, true},
      {"alpha 0", [](Node& n, const NodePtr&) { n.alpha = 0; }, true},
      {"invisible", [](Node& n, const NodePtr&) { n.visible = false; }, false},
      {"invisible parent", [](Node& n, const NodePtr&) { n.parent()->visible = false; }, false},
      {"masked away", [](Node& n, const NodePtr& mask) { n.setMask(mask); }, true},
      {"itself a mask", [](Node& n, const NodePtr& other) { other->setMask(n.shared_from_this()); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Built anew for each row, so that a hidden parent or a mask does not carry over.
    NodePtr holder = makeSprite("holder");
    NodePtr target = boxShape("target", 0, 0, 100, 100);
    holder->addChild(target);
    NodePtr other = boxShape("other", 500, 500, 10, 10);
    holder->addChild(other);
    c.apply(*target, other);
    EXPECT_TRUE(pointTest(*target, {50, 50}));
    EXPECT_FALSE(pointTest(*target, {150, 50}));
    EXPECT_EQ(shownPointTest(*target, {50, 50}), c.shown);
    EXPECT_FALSE(shownPointTest(*target, {150, 50}));
  }
}

// A zero scale cannot be undone, so there is no local point to test and the answer must be a plain
// miss.
TEST(PointTest, ShapeScaledToNothingCoversNoPoint) {
  NodePtr node = boxShape("flat", -50, -50, 100, 100);
  NodePtr holder = makeSprite("holder");
  holder->x = 300;
  holder->y = 300;
  holder->addChild(node);
  for (const auto& [sx, sy] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << sx << "," << sy);
    holder->scaleX = sx;
    holder->scaleY = sy;
    EXPECT_FALSE(pointTest(*node, {900, 20}));
    // This is the spot onto which the shape collapses, the likeliest place for a false hit.
    EXPECT_FALSE(pointTest(*node, {300, 300}));
    EXPECT_FALSE(pointTest(*holder, {900, 20}));
  }
}

TEST(BoxTest, ComparesScreenBoxesNotTheShapesInside) {
  NodePtr a = boxShape("a", 0, 0, 100, 100);
  a->rotation = 45;
  NodePtr bParent = makeSprite("bParent");
  bParent->x = 50;
  bParent->scaleX = 2;
  // The parent doubles the circle's width, so b's box reaches 20 to each side and 10 up and down.
  NodePtr b = makeShape("b", {filled(Path().circle(0, 0, 10), Color{})});
  bParent->addChild(b);

  // a's box spans x -70.7..70.7, y 0..141.4 although its square leaves the top corners empty.
  const std::pair<Vec2, bool> cases[] = {
      {{-55, 15}, true}, {{0, 200}, false}, {{90, 70}, true}, {{95, 70}, false}, {{0, -15}, false}, {{0, -9}, true},
  };
  // At (-55,15) the boxes overlap though the shapes do not. At x = 90 b's box starts at 70, just
  // inside a's edge at 70.7; at 95 it starts at 75 and misses.
  for (const auto& [at, overlaps] : cases) {
    SCOPED_TRACE(::testing::Message() << "b at " << at.x << "," << at.y);
    // Takes the parent's shift and scale back out, so that b's centre lands on the wanted screen
    // point: for 90 that is (90 - 50) / 2 = 20.
    b->x = (at.x - bParent->x) / bParent->scaleX;
    b->y = at.y;
    EXPECT_EQ(boxTest(*a, *b), overlaps);
    EXPECT_EQ(boxTest(*b, *a), overlaps);
  }
}

// A scene of overlapping targets:
//   lower   sprite, box 0..200
//   upper   sprite at 100,100 holding upperShape (box 100..300) and button (150..200),
//           and side (350..400, 100..150) beyond the shape
//   label   text at 400..500, 0..40
//   clip    clip at 600 with a 50-unit shape
struct TargetScene {
  NodePtr root = makeSprite("root");
  // Plain pointers into the tree, which owns the nodes. They stay valid only while the node
  // remains under root.
  Node* lower;
  Node* upper;
  Node* button;
  Node* side;
  Node* label;
  Node* clip;

  TargetScene() {
    // Children added later lie on top, so the order of these calls sets who wins where targets
    // overlap.
    lower = &root->addChild(boxSprite("lower", 0, 0, 200, 200));
    NodePtr up = makeSprite("upper");
    up->x = up->y = 100;
    up->addChild(boxShape("upperShape", 0, 0, 200, 200));
    button = &up->addChild(boxSprite("button", 50, 50, 50, 50));
    // Starts at 250 inside upper, past the 200-wide shape, so at (375,125) only this sprite can be
    // hit.
    side = &up->addChild(boxSprite("side", 250, 0, 50, 50));
    upper = &root->addChild(up);
    auto text = std::make_shared<Text>("label", "", 100, 40);
    text->x = 400;
    label = &root->addChild(text);
    ClipPtr k = makeClip("clip", 3);
    k->x = 600;
    k->addChild(boxShape("clipShape", 0, 0, 50, 50));
    clip = &root->addChild(k);
  }

  std::string at(Vec2 p) {
    // No target comes back as null, which becomes an empty name so that the table can expect it
    // like the others.
    Node* hit = inputTarget(*root, p);
    return hit ? hit->name : "";
  }
};

// change adjusts the standard scene before the test and may be null; point is in screen
// coordinates.
struct TargetCase {
  const char* name;
  std::function<void(TargetScene&)> change;
  Vec2 point;
  const char* want;
};

class InputTargetChoice : public ::testing::TestWithParam<TargetCase> {};

TEST_P(InputTargetChoice, PicksTheTopmostTargetThatTakesInput) {
  const TargetCase& c = GetParam();
  TargetScene scene;
  // Calling an empty std::function throws, so cases without a change skip it.
  if (c.change) c.change(scene);
  EXPECT_EQ(scene.at(c.point), c.want);
}

// The points pick their layers: (160,160) is over lower, upperShape and button, (120,120) over
// lower and upperShape, (250,250) over upperShape alone, (375,125) over side alone and (320,320)
// over nothing. A shape never answers itself; the hit goes to the sprite or clip that holds it.
const TargetCase kTargetCases[] = {
    {"LowerAlone", nullptr, {50, 50}, "lower"},
    {"ShapeGoesToItsParent", nullptr, {120, 120}, "upper"},
    {"ChildOnTop", nullptr, {160, 160}, "button"},
    {"ShapeBeyondLower", nullptr, {250, 250}, "upper"},
    {"NothingThere", nullptr, {320, 320}, ""},
    {"Text", nullptr, {420, 20}, "label"},
    {"ClipTakesItsShape", nullptr, {620, 20}, "clip"},
    {"RaisedSiblingOnTop", [](TargetScene& s) { s.root->addChild(s.lower->shared_from_this()); }, {160, 160}, "lower"},
    {"DisabledParentShapeFallsThrough", [](TargetScene& s) { s.upper->mouseEnabled = false; }, {120, 120}, "lower"},
    {"DisabledParentKeepsChildren", [](TargetScene& s) { s.upper->mouseEnabled = false; }, {160, 160}, "button"},
    {"DisabledParentOverNothing", [](TargetScene& s) { s.upper->mouseEnabled = false; }, {250, 250}, ""},
    {"DisabledChildFallsToParentShape", [](TargetScene& s) { s.button->mouseEnabled = false; }, {160, 160}, "upper"},
    {"MouseChildrenOffTakesChildHits", [](TargetScene& s) { s.upper->mouseChildren = false; }, {160, 160}, "upper"},
    {"MouseChildrenOffTakesChildBeyondShape",
     [](TargetScene& s) { s.upper->mouseChildren = false; },
     {375, 125},
     "upper"},
    {"MouseChildrenOffAndDisabledFallsThrough",
     [](TargetScene& s) {
       // With children off, their hits would go to upper, but upper is disabled too, so the whole
       // subtree lets the point through to lower.
       s.upper->mouseChildren = false;
       s.upper->mouseEnabled = false;
     },
     {160, 160},
     "lower"},
    {"MouseChildrenOffIgnoresInvisibleChild",
     [](TargetScene& s) {
       // With side hidden, nothing of upper is left at this point that it could take a hit for.
       s.upper->mouseChildren = false;
       s.side->visible = false;
     },
     {375, 125},
     ""},
    {"InvisibleParentHidesSubtree", [](TargetScene& s) { s.upper->visible = false; }, {160, 160}, "lower"},
    {"InvisibleParentOverNothing", [](TargetScene& s) { s.upper->visible = false; }, {250, 250}, ""},
    {"InvisibleChild", [](TargetScene& s) { s.button->visible = false; }, {160, 160}, "upper"},
    {"TransparentParentStillTakes", [](TargetScene& s) { s.upper->alpha = 0; }, {120, 120}, "upper"},
    {"TransparentChildStillTakes", [](TargetScene& s) { s.button->alpha = 0; }, {160, 160}, "button"},
    {"DisabledText", [](TargetScene& s) { s.label->mouseEnabled = false; }, {420, 20}, ""},
    {"MaskTakesNoInput", [](TargetScene& s) { s.upper->setMask(s.button->shared_from_this()); }, {160, 160}, "upper"},
    {"SquashedToNothing", [](TargetScene& s) { s.upper->scaleX = 0; }, {320, 320}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, InputTargetChoice, ::testing::ValuesIn(kTargetCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(InputTarget, FollowsTheTargetThroughATurnedParent) {
  TargetScene scene;
  // A quarter turn clockwise about the upper sprite's origin swings the button to the left.
  scene.upper->rotation = 90;
  // Hidden because lower would otherwise answer at (160,160), where the turned sprite has left
  // nothing.
  scene.lower->visible = false;
  // The button spans 50 to 100 inside upper, so its centre is (75,75). The turn makes that
  // (-75,75), which is (25,175) on screen.
  const Vec2 buttonCentre = placeBy({100, 100}, 1, 1, 90, {75, 75});
  EXPECT_EQ(scene.at(buttonCentre), "button");
  // Before the turn this point was on the button; the turned shape now covers x from -100 to 100.
  EXPECT_EQ(scene.at({160, 160}), "");
}

}  // namespace
}  // namespace engine
