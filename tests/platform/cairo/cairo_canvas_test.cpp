/*
 * Paints small scenes through the cairo canvas and reads pixels back to check masks, groups,
 * fills, strokes, gradients and text. Most tests hang nodes under a white backdrop, render the
 * whole tree with renderFrame and sample points picked just inside or outside an edge. Bad numbers
 * and malformed text get their own tests, because cairo's errors stick to a context. The last two
 * tests call the canvas directly, to check how it leaves the caller's cairo state and how its base
 * transform combines with a node's.
 */
#include "platform/cairo/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/hit_testing.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/text.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/cairo/raster.h"

namespace {

using engine::Color;
using engine::NodePtr;
using engine::Path;
using raster::kBlue;
using raster::kRed;
using raster::kWhite;
using raster::near;
using raster::Rgb;

constexpr Color kRedFill = Color::hex(0xff0000);
constexpr Color kBlueFill = Color::hex(0x0000ff);
constexpr Color kGreenFill = Color::hex(0x00ff00);

// Paths are move-only, so the tests build them here rather than chaining on a temporary.
Path rectPath(double x, double y, double w, double h) {
  Path p;
  p.rect(x, y, w, h);
  return p;
}

Path circlePath(double cx, double cy, double r) {
  Path p;
  p.circle(cx, cy, r);
  return p;
}

// The path is in the node's own units and x, y then move the node, so scaling or mirroring works
// about that point.
NodePtr shape(Path path, Color colour, double x = 0, double y = 0) {
  NodePtr node = engine::makeShape("shape", {engine::filled(std::move(path), colour)});
  node->x = x;
  node->y = y;
  return node;
}

// Here the position is part of the path and the node stays at the origin, so a later scale would
// move the rectangle as well as resize it.
NodePtr rect(double x, double y, double w, double h, Color colour) { return shape(rectPath(x, y, w, h), colour); }

// The box is 400 by 120 whatever the content. Tests count on this: a label at y 400 has its middle
// at 460.
std::shared_ptr<engine::Text> text(std::string content, double size, engine::TextAlign align) {
  engine::TextStyle style;
  style.size = size;
  style.color = Color::hex(0x000000);
  style.align = align;
  return std::make_shared<engine::Text>("label", std::move(content), 400, 120, style);
}

// A scene on a white backdrop, drawn at one device pixel per logical unit.
class CairoCanvasTest : public ::testing::Test {
 protected:
  CairoCanvasTest() : root_(engine::makeSprite("root")) {
    root_->addChild(rect(0, 0, engine::kScreenWidth, engine::kScreenHeight, Color::hex(0xffffff)));
  }

  // The reference stays valid after the call because the root shares ownership of the node.
  // Removing the root's children may end that.
  engine::Node& add(NodePtr node) {
    root_->addChild(node);
    return *node;
  }

  // Each call paints over the same surface and returns that surface, so a reference from an
  // earlier call shows the newest frame. The status is checked every time because an error would
  // silently stop all later drawing.
  const raster::Surface& render() {
    platform::renderFrame(*root_, surface_.cr(), surface_.width(), surface_.height());
    EXPECT_EQ(cairo_status(surface_.cr()), CAIRO_STATUS_SUCCESS);
    return surface_;
  }

  NodePtr root_;
  raster::Surface surface_{1334, 750};
};

TEST_F(CairoCanvasTest, DrawsRectMaskedCircleAlphaGroupAndText) {
  add(rect(50, 50, 200, 100, kRedFill));

  // The mask sits at the root, away from the masked square, to show that its own place counts.
  NodePtr scope = shape(circlePath(0, 0, 80), kGreenFill, 500, 150);
  add(scope);
  // The square reaches 100 units from (500, 150) and the mask only 80. The sample at (555, 205)
  // lies about 78 units out and is blue; (561, 211) lies about 87 out and is white.
  NodePtr square = shape(rectPath(-100, -100, 200, 200), kBlueFill, 500, 150);
  add(square).setMask(scope);

  NodePtr group = engine::makeSprite("group");
  group->x = 800;
  group->y = 50;
  group->alpha = 0.5;
  group->addChild(rect(0, 0, 200, 100, kRedFill));
  group->addChild(rect(100, 0, 200, 100, kBlueFill));
  add(group);

  auto label = text("HH", 40, engine::TextAlign::Left);
  label->x = 100;
  label->y = 400;
  add(label);

  const raster::Surface& s = render();
  EXPECT_TRUE(near(s.at(150, 100), kRed));
  EXPECT_TRUE(near(s.at(260, 100), kWhite));

  EXPECT_TRUE(near(s.at(500, 150), kBlue)) << "the mask itself is never drawn";
  EXPECT_TRUE(near(s.at(555, 205), kBlue));
  EXPECT_TRUE(near(s.at(561, 211), kWhite));
  EXPECT_TRUE(near(s.at(590, 150), kWhite));

  // One composite of the whole group: where the two overlap only the top one shows, at half.
  EXPECT_TRUE(near(s.at(850, 100), {255, 128, 128}));
  // In the overlap, children blended one by one at half alpha would let the red through, giving
  // about (128, 64, 192).
  EXPECT_TRUE(near(s.at(950, 100), {128, 128, 255}));
  EXPECT_TRUE(near(s.at(1050, 100), {128, 128, 255}));

  const engine::Rect ink = s.ink(100, 400, 500, 520);
  ASSERT_FALSE(ink.empty);
  EXPECT_NEAR(ink.x, 100, 6);
  EXPECT_LT(ink.right(), 200);
  EXPECT_NEAR(ink.centre().y, 460, 3);
  EXPECT_NEAR(ink.height, 0.73 * 40, 3) << "the capital H of DejaVu Sans";
}

// The circle spans x 300 to 420 and the square 390 to 490, so x 405 is in both. Were their
// outlines joined into one nonzero path, opposite directions would cancel there and leave a hole.
TEST_F(CairoCanvasTest, MaskIsTheUnionOfItsShapesWhicheverWayTheyRun) {
  struct Case {
    const char* name;
    bool mirrored;
  };
  for (const Case& c : {Case{"counter-clockwise polygon", false}, Case{"mirrored rect", true}}) {
    SCOPED_TRACE(c.name);
    root_->removeAllChildren();
    root_->addChild(rect(0, 0, engine::kScreenWidth, engine::kScreenHeight, Color::hex(0xffffff)));
    NodePtr mask = engine::makeSprite("mask");
    mask->addChild(shape(circlePath(360, 300, 60), kGreenFill));
    if (c.mirrored) {
      // The node stands at the right edge, so scaleX -1 lays the rectangle over x 390 to 490, the
      // same place as the polygon, with its outline running the other way.
      NodePtr flipped = shape(rectPath(0, 250, 100, 100), kGreenFill, 490, 0);
      flipped->scaleX = -1;
      mask->addChild(flipped);
    } else {
      Path square;
      square.polygon({{390, 250}, {390, 350}, {490, 350}, {490, 250}});
      mask->addChild(shape(std::move(square), kGreenFill));
    }
    add(mask);
    add(rect(200, 200, 400, 200, kBlueFill)).setMask(mask);

    const raster::Surface& s = render();
    EXPECT_TRUE(near(s.at(330, 300), kBlue));
    EXPECT_TRUE(near(s.at(405, 300), kBlue)) << "where the two shapes overlap";
    EXPECT_TRUE(near(s.at(470, 300), kBlue));
    EXPECT_TRUE(near(s.at(495, 300), kWhite));
    // Inside the blue rectangle but below both mask shapes, which end at y 360 and 350.
    EXPECT_TRUE(near(s.at(400, 380), kWhite));
  }
}

// A mask with nothing to fill must clip to nothing. Treating its empty path as no clip at all
// would show the red square.
TEST_F(CairoCanvasTest, MaskWithoutFillsHidesEverything) {
  NodePtr empty = engine::makeSprite("mask");
  add(empty);
  add(rect(100, 100, 100, 100, kRedFill)).setMask(empty);
  EXPECT_TRUE(near(render().at(150, 150), kWhite));
}

TEST_F(CairoCanvasTest, MaskedGroupIsClippedAndHalfTransparent) {
  // The mask covers only the left half of the box, so x 125 shows red at half strength and x 175
  // shows the backdrop.
  NodePtr mask = rect(100, 100, 50, 100, kGreenFill);
  add(mask);
  NodePtr box = rect(100, 100, 100, 100, kRedFill);
  box->alpha = 0.5;
  add(box).setMask(mask);
  add(rect(300, 100, 10, 10, kBlueFill));
  const raster::Surface& s = render();
  EXPECT_TRUE(near(s.at(125, 150), {255, 128, 128}));
  EXPECT_TRUE(near(s.at(175, 150), kWhite));
  EXPECT_TRUE(near(s.at(305, 105), kBlue)) << "the clip ends with the masked node";
}

TEST_F(CairoCanvasTest, FillRuleDecidesWhetherAnInnerSubpathIsAHole) {
  struct Case {
    engine::FillRule rule;
    double x;
  };
  for (const Case& c : {Case{engine::FillRule::NonZero, 200}, Case{engine::FillRule::EvenOdd, 500}}) {
    // Both circles run the same way, so the middle is wound twice: nonzero fills it, even-odd
    // leaves it open. The samples 60 units out lie between the radii 40 and 80 and are filled
    // under both rules.
    Path ring = circlePath(0, 0, 80);
    ring.circle(0, 0, 40);
    NodePtr node = engine::makeShape("ring", {engine::filled(std::move(ring), kRedFill, c.rule)});
    node->x = c.x;
    node->y = 200;
    add(node);
  }
  const raster::Surface& s = render();
  EXPECT_TRUE(near(s.at(200, 200), kRed));
  EXPECT_TRUE(near(s.at(260, 200), kRed));
  EXPECT_TRUE(near(s.at(500, 200), kWhite));
  EXPECT_TRUE(near(s.at(560, 200), kRed));
}

TEST_F(CairoCanvasTest, GradientRunsInTheNodesOwnSpace) {
  engine::Fill fill;
  // The ends are in node units, so on screen the gradient runs from x 600 to 800 and x 700 is the
  // even mix. Taken as screen units, it would have ended at x 200, well before the node.
  fill.gradient = engine::LinearGradient{{0, 0}, {200, 0}, kRedFill, kBlueFill};
  NodePtr node = engine::makeShape("gradient", {{std::make_shared<Path>(rectPath(0, 0, 200, 50)), fill, std::nullopt}});
  node->x = 600;
  node->y = 300;
  add(node);
  const raster::Surface& s = render();
  EXPECT_TRUE(near(s.at(601, 325), kRed, 6));
  EXPECT_TRUE(near(s.at(700, 325), {128, 0, 128}, 4));
  EXPECT_TRUE(near(s.at(798, 325), kBlue, 6));
}

TEST_F(CairoCanvasTest, StrokeCoversWhatTheHitTestCounts) {
  add(engine::makeShape("frame", {engine::stroked(rectPath(100, 100, 200, 100), kRedFill, 10)}));
  Path line;
  line.moveTo(400, 100).lineTo(600, 100);
  add(engine::makeShape("line", {engine::stroked(std::move(line), kRedFill, 10)}));
  const raster::Surface& s = render();
  EXPECT_TRUE(near(s.at(602, 100), kRed)) << "a round cap past the open end";
  // A width of 10 reaches 5 units to each side of the line, and this pixel's centre is 6.5 above
  // it.
  EXPECT_TRUE(near(s.at(602, 93), kWhite));
  EXPECT_TRUE(near(s.at(200, 100), kRed));
  EXPECT_TRUE(near(s.at(200, 150), kWhite));
  EXPECT_TRUE(near(s.at(97, 97), kRed)) << "2.1 units from the corner";
  // 6.4 units from the corner: outside a round join, inside a mitred one.
  EXPECT_TRUE(near(s.at(95, 95), kWhite));
}

// What the player sees is what the hit test counts: pixels clear of every edge are drawn
// exactly where the point test says the geometry is.
TEST_F(CairoCanvasTest, DrawnPixelsAgreeWithThePointTest) {
  NodePtr shapes = engine::makeSprite("shapes");
  Path fromOrigin;  // no moveTo: the first segment starts at the node's origin
  fromOrigin.lineTo(200, 0).lineTo(200, 150).close();
  NodePtr triangle = shape(std::move(fromOrigin), kRedFill, 50, 50);
  shapes->addChild(triangle);

  Path rounded;
  rounded.roundedRect(-100, -50, 200, 100, 30);
  NodePtr tilted = engine::makeShape("tilted", {engine::stroked(std::move(rounded), kRedFill, 12)});
  tilted->x = 500;
  tilted->y = 200;
  // Rotation with unequal scales makes the outline's thickness vary round the shape, so drawing
  // and hit test agree only if both apply the transform to the stroke in the same way.
  tilted->rotation = 30;
  tilted->scaleX = 1.5;
  tilted->scaleY = 0.7;
  shapes->addChild(tilted);

  Path star;
  std::vector<engine::Vec2> points;
  for (int i = 0; i < 5; ++i) {
    // Steps of 144 degrees visit every second corner of a pentagon, starting at the top. The
    // outline crosses itself and winds twice round the middle, which even-odd leaves open.
    const double angle = (i * 144 - 90) * engine::kPi / 180;
    points.push_back({120 * std::cos(angle), 120 * std::sin(angle)});
  }
  star.polygon(points);
  NodePtr pentagram = engine::makeShape("star", {engine::filled(std::move(star), kRedFill, engine::FillRule::EvenOdd)});
  pentagram->x = 950;
  pentagram->y = 250;
  shapes->addChild(pentagram);

  Path arc;
  arc.arc(0, 0, 100, 200, 340);
  NodePtr bow = engine::makeShape("arc", {engine::stroked(std::move(arc), kRedFill, 8)});
  bow->x = 300;
  bow->y = 600;
  shapes->addChild(bow);
  add(shapes);

  const raster::Surface& s = render();
  int checked = 0;
  // Every sixth pixel each way gives 125 rows of 223 samples, 27875 in all.
  for (int py = 0; py < 750; py += 6) {
    for (int px = 0; px < 1334; px += 6) {
      const engine::Vec2 centre{px + 0.5, py + 0.5};
      const bool inside = engine::pointTest(*shapes, centre);
      bool clear = true;
      for (double dy = -1.5; dy <= 1.5; dy += 1.5) {
        for (double dx = -1.5; dx <= 1.5; dx += 1.5) {
          // The pixel counts only if the nine points up to 1.5 units around its centre all agree.
          // Near an edge, antialiasing gives blended colours that are neither in nor out.
          clear = clear && engine::pointTest(*shapes, {centre.x + dx, centre.y + dy}) == inside;
        }
      }
      if (!clear) continue;
      ++checked;
      // A sharp corner can still cut a sliver of a pixel, so it is judged by its greater part.
      const bool drawn = s.at(px, py).g < 128;
      // Red has no green and the white backdrop has it in full, so a green below 128 means the
      // shape covers more than half the pixel.
      ASSERT_EQ(drawn, inside) << "at " << px << ", " << py << ": " << s.at(px, py);
    }
  }
  // Guards against the edge filter skipping so much that the comparison proves nothing.
  EXPECT_GT(checked, 20000);
}

TEST_F(CairoCanvasTest, TextAlignsInItsBox) {
  // "HH" at size 40 advances 67 units, and the symmetric H centres its ink in that advance.
  struct Case {
    engine::TextAlign align;
    // Half the advance is 33.5, so the centre is 33.5 at the left, 400 / 2 = 200 in the middle and
    // 400 - 33.5 = 366.5 at the right.
    double inkCentre;  // from the box's left edge
  };
  const engine::Rect box = engine::Rect::of(300, 100, 400, 120);
  for (const Case& c : {Case{engine::TextAlign::Left, 33.5}, Case{engine::TextAlign::Centre, 200},
                        Case{engine::TextAlign::Right, 366.5}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    root_->removeAllChildren();
    root_->addChild(rect(0, 0, engine::kScreenWidth, engine::kScreenHeight, Color::hex(0xffffff)));
    auto label = text("HH", 40, c.align);
    label->x = box.x;
    label->y = box.y;
    add(label);
    const engine::Rect ink = render().ink(250, 50, 750, 270);
    ASSERT_FALSE(ink.empty);
    EXPECT_NEAR(ink.centre().x - box.x, c.inkCentre, 1.5);
    EXPECT_NEAR(ink.centre().y, box.centre().y, 2);
  }
}

TEST_F(CairoCanvasTest, TextBreaksLinesAndStaysCentredAsABlock) {
  auto label = text("H\nH\nH", 30, engine::TextAlign::Centre);
  label->x = 300;
  label->y = 100;
  add(label);
  const raster::Surface& s = render();
  const engine::Rect ink = s.ink(300, 100, 700, 220);
  ASSERT_FALSE(ink.empty);
  // The box runs from y 100 to 220, so the three lines together must centre on 160, not the first
  // line alone.
  EXPECT_NEAR(ink.centre().y, 160, 3);
  EXPECT_NEAR(ink.centre().x, 500, 3);
  int blobs = 0;
  bool inBlob = false;
  for (int y = 100; y < 220; ++y) {
    const bool inked = !s.ink(300, y, 700, y + 1).empty;
    // Counts the rows where ink begins after a blank one. An H has ink in every row of its height,
    // so each line of text adds one, provided a blank row parts it from the next.
    if (inked && !inBlob) ++blobs;
    inBlob = inked;
  }
  EXPECT_EQ(blobs, 3);
}

TEST_F(CairoCanvasTest, TextSizeIsInNodeUnits) {
  auto plain = text("H", 30, engine::TextAlign::Left);
  plain->y = 50;
  add(plain);
  auto doubled = text("H", 30, engine::TextAlign::Left);
  doubled->y = 300;
  doubled->scaleX = doubled->scaleY = 2;
  add(doubled);
  const raster::Surface& s = render();
  const engine::Rect small = s.ink(0, 50, 400, 170);
  // The doubled node's box is 800 by 240 on screen, so the search area doubles too; the first
  // label's area ends at y 170 and cannot mix in.
  const engine::Rect large = s.ink(0, 300, 800, 540);
  ASSERT_FALSE(small.empty);
  ASSERT_FALSE(large.empty);
  EXPECT_NEAR(large.height / small.height, 2, 0.1);
  EXPECT_NEAR(large.width / small.width, 2, 0.15);
}

// Cairo keeps the first error of a context for good and draws nothing after it, so one bad
// node would blank every later frame.
TEST_F(CairoCanvasTest, BadNodesLeaveTheContextDrawing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    // A function rather than a finished node, because the mask case adds to the root and must do
    // so after the loop has cleared it.
    std::function<NodePtr()> make;
  };
  const std::vector<Case> cases{
      {"zero scale",
       [] {
         NodePtr n = rect(0, 0, 50, 50, kBlueFill);
         // A zero scale gives a matrix without an inverse, which cairo answers with an
         // invalid-matrix error on the context.
         n->scaleY = 0;
         return n;
       }},
      {"NaN scale",
       [nan] {
         NodePtr n = rect(0, 0, 50, 50, kBlueFill);
         n->scaleX = nan;
         return n;
       }},
      {"infinite position",
       [inf] {
         NodePtr n = rect(0, 0, 50, 50, kBlueFill);
         n->x = inf;
         return n;
       }},
      {"zero-scale text",
       [] {
         auto t = text("zero", 20, engine::TextAlign::Left);
         t->scaleX = 0;
         return NodePtr(t);
       }},
      {"malformed UTF-8",
       [] {
         // Cairo's text calls put the context into an error state when given text that is not
         // valid UTF-8.
         return NodePtr(text("bad \xff\xc3 \xed\xa0\x80 \xf4\x90\x80\x80 \xc0\xaf", 20, engine::TextAlign::Left));
       }},
      {"text a hundred thousand times its size",
       [] {
         auto t = text("huge", 20, engine::TextAlign::Left);
         // At this scale a size of 20 comes to two million pixels.
         t->scaleX = t->scaleY = 1e5;
         return NodePtr(t);
       }},
      {"NaN text size", [nan] { return NodePtr(text("size", nan, engine::TextAlign::Left)); }},
      {"infinite text size", [inf] { return NodePtr(text("size", inf, engine::TextAlign::Left)); }},
      {"NaN stroke width",
       [nan] { return engine::makeShape("s", {engine::stroked(rectPath(0, 0, 9, 9), kBlueFill, nan)}); }},
      {"zero-scale mask",
       [this] {
         NodePtr mask = rect(0, 0, 50, 50, kGreenFill);
         mask->scaleX = 0;
         // The mask has to be in the tree, as its own place and scale count; the zero scale then
         // makes it cover nothing.
         add(mask);
         NodePtr n = rect(0, 0, 50, 50, kBlueFill);
         n->setMask(mask);
         return n;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root_->removeAllChildren();
    root_->addChild(rect(0, 0, engine::kScreenWidth, engine::kScreenHeight, Color::hex(0xffffff)));
    add(c.make());
    // Drawn after the bad node, in the same frame, so it appears only if the context still works.
    add(rect(600, 600, 50, 50, kRedFill));
    EXPECT_TRUE(near(render().at(625, 625), kRed));
  }
}

TEST_F(CairoCanvasTest, MalformedTextStillShowsItsGoodPart) {
  add(
      text("\xff"
           "HH",
           40, engine::TextAlign::Left));
  // The label stands at the origin, so this area is its whole box; ink here means the bad byte did
  // not cost the rest of the line.
  EXPECT_FALSE(render().ink(0, 0, 400, 120).empty);
}

TEST(CairoCanvas, UnbalancedCallsAreIgnoredAndOpenOnesClosed) {
  raster::Surface s(100, 100);
  cairo_set_source_rgb(s.cr(), 1, 1, 1);
  cairo_paint(s.cr());
  // The caller's own saved state. The canvas must neither pop it nor leave states of its own above
  // it, or the cairo_restore after the block would not match this save.
  cairo_save(s.cr());
  {
    platform::CairoCanvas canvas(s.cr());
    // Nothing has been saved or grouped on the canvas yet, so neither of these calls may reach the
    // caller's state.
    canvas.restore();
    canvas.endGroup();
    canvas.save();
    canvas.beginGroup(0.5);
    canvas.restore();  // would cut into the group
    canvas.setTransform(engine::Affine::translation(10, 10));
    canvas.fillPath(rectPath(0, 0, 20, 20), engine::Fill{kRedFill, engine::FillRule::NonZero, std::nullopt});
  }
  EXPECT_EQ(cairo_status(s.cr()), CAIRO_STATUS_SUCCESS);
  cairo_restore(s.cr());
  EXPECT_EQ(cairo_status(s.cr()), CAIRO_STATUS_SUCCESS);
  EXPECT_TRUE(near(s.at(20, 20), {255, 128, 128})) << "the open group is composited on close";
  cairo_matrix_t m;
  cairo_get_matrix(s.cr(), &m);
  // A 10 here would mean that the canvas's translation had outlived the caller's save and restore.
  EXPECT_EQ(m.x0, 0);
}

TEST(CairoCanvas, BaseTransformMapsTheLogicalScreenToDevicePixels) {
  raster::Surface s(400, 300);
  cairo_set_source_rgb(s.cr(), 1, 1, 1);
  cairo_paint(s.cr());
  // The base doubles and then shifts: x becomes 2x + 50 and y becomes 2y + 20. The square from 10
  // to 30 therefore covers 70 to 110 across and 40 to 80 down, and the samples sit one pixel or so
  // to either side of two of its corners.
  platform::CairoCanvas canvas(s.cr(), {2, 0, 0, 2, 50, 20});
  canvas.setTransform(engine::Affine::translation(10, 10));
  canvas.fillPath(rectPath(0, 0, 20, 20), engine::Fill{kRedFill, engine::FillRule::NonZero, std::nullopt});
  EXPECT_TRUE(near(s.at(71, 41), kRed));
  EXPECT_TRUE(near(s.at(109, 79), kRed));
  EXPECT_TRUE(near(s.at(111, 81), kWhite));
  EXPECT_TRUE(near(s.at(69, 39), kWhite));
}

}  // namespace
