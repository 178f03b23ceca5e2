/*
 * Draws the sunny outdoor range in two layers: a backdrop of sky and land, and a scene of berm,
 * grass and props around one target on a stand. Helpers collect DrawItems at fixed coordinates in
 * painting order, and the two functions at the end wrap them in named shapes stacked from back to
 * front. The same ridge helper smooths the hills and the berm in both the main art and the bleed.
 * The bleed builders carry colours and edge heights on past the sides, so a height or band changed
 * in one place has to change in its twin. The target sits alone in an inner sprite, so a caller
 * can swap it and keep the rest.
 */
#include "assets/stages/outdoor_range.h"

#include <cmath>
#include <vector>

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/scene_parts.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

// Several outlines below spell out 2000 as their last x, so a new width has to be carried into
// those point lists as well.
constexpr double kBackWidth = 2000;
constexpr double kBackHeight = 1300;

// A smooth skyline through the points (Catmull-Rom), closed down to `bottom`.
Path ridge(const std::vector<Vec2>& pts, double bottom) {
  // Needs at least one point, since front and back are undefined on an empty vector, and expects
  // the points from left to right.
  Path p;
  p.moveTo(pts.front().x, bottom).lineTo(pts.front().x, pts.front().y);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // Each segment takes its slope at a point from that point's two neighbours, and the division
    // by 6 turns it into Bezier controls. At either end the missing neighbour is replaced by the
    // end point itself. For {0, 700}, {500, 676}, {1000, 704} the first segment has p0 = p1 and
    // gets the controls (83.3, 696) and (333.3, 675.3).
    const Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    const Vec2 p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    p.cubicTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6,
              p2.x, p2.y);
  }
  p.lineTo(pts.back().x, bottom);
  return p.close();
}

void addCloud(std::vector<DrawItem>& items, double cx, double cy, double s) {
  // The same silhouette is drawn twice, first in shade and 8 * s lower, which leaves a shaded rim
  // along the underside. Everything scales with s around (cx, cy): at s = 1 the cloud reaches 110
  // to either side, 100 up and 34 down. Path::roundedRect takes a corner, unlike draw::roundRect,
  // which takes the centre.
  const auto puff = [&](double dy, Color c) {
    Path p;
    p.roundedRect(cx - 110 * s, cy - 26 * s + dy, 220 * s, 52 * s, 26 * s);
    p.circle(cx - 48 * s, cy - 24 * s + dy, 44 * s);
    p.circle(cx + 14 * s, cy - 44 * s + dy, 56 * s);
    p.circle(cx + 70 * s, cy - 14 * s + dy, 38 * s);
    items.push_back(draw::solid(std::move(p), c));
  };
  puff(8 * s, palette::kCloudShade);
  puff(0, palette::kCloud);
}

std::vector<DrawItem> skyItems() {
  std::vector<DrawItem> items;
  Path sky;
  sky.rect(0, 0, kBackWidth, kBackHeight);
  items.push_back(draw::gradient(std::move(sky), palette::kSkyTop, palette::kSkyLow));
  // The two halos overlap, so the light builds up in steps: 0.12 in the outer ring, then about
  // 0.31 between radius 76 and 118, where both are blended.
  items.push_back(draw::solid(draw::circle(1480, 250, 170), palette::kSun.withAlpha(0.12)));
  items.push_back(draw::solid(draw::circle(1480, 250, 118), palette::kSun.withAlpha(0.22)));
  items.push_back(draw::solid(draw::circle(1480, 250, 76), palette::kSun));
  addCloud(items, 330, 210, 1.0);
  addCloud(items, 880, 330, 0.7);
  addCloud(items, 1180, 150, 0.85);
  addCloud(items, 1820, 380, 1.1);
  addCloud(items, 560, 470, 0.55);
  return items;
}

std::vector<DrawItem> landItems() {
  std::vector<DrawItem> items;
  // Far mountains, drawn as straight ridges so they read as distant.
  std::vector<Vec2> peaks = {{0, 560},    {160, 470},  {300, 520},  {470, 400},  {640, 505},  {780, 455}, {960, 540},
                             {1130, 420}, {1290, 500}, {1460, 440}, {1650, 530}, {1810, 450}, {2000, 520}};
  // The flat base at 800 stays hidden, because the far hills painted next start near 600 and fill
  // down to the backdrop's bottom.
  Path range;
  range.moveTo(0, 800);
  for (const Vec2& v : peaks) range.lineTo(v.x, v.y);
  range.lineTo(2000, 800).close();
  items.push_back(draw::solid(std::move(range), palette::kMountain));
  // These are indexes into peaks, picking the three highest: {470, 400}, {1130, 420} and {1460,
  // 440}. Inserting a point earlier in the list would move the snow to the wrong summits. The
  // cap's outer corners drop faster than the slopes, which keeps the white on the mountain: right
  // of the first summit the slope falls 21 over 34, the corner 30.
  for (size_t i : {3u, 7u, 9u}) {
    const Vec2 v = peaks[i];
    items.push_back(draw::solid(
        draw::polygon(
            {{v.x, v.y}, {v.x + 34, v.y + 30}, {v.x + 12, v.y + 24}, {v.x - 6, v.y + 34}, {v.x - 30, v.y + 27}}),
        palette::kWhite.withAlpha(0.85)));
  }
  items.push_back(draw::solid(
      ridge({{0, 600}, {300, 560}, {650, 600}, {1000, 548}, {1400, 596}, {1700, 556}, {2000, 590}}, kBackHeight),
      palette::kHillFar));
  Path trees;
  for (double x = -20; x < kBackWidth + 40; x += 46) {
    // Cycles the crowns through three sizes. At x = 72, 72 / 46 is 1 in whole numbers, so bump is
    // 32, the radius 46 and the centre 632 - 19.2 = 612.8.
    const double bump = 18 + 14 * ((static_cast<int>(x) / 46) % 3);
    trees.circle(x, 632 - bump * 0.6, bump + 14);
  }
  // Fills the gaps between the crowns below 632. The darker fill that follows starts at 652, so 20
  // of this strip stays in view.
  trees.rect(0, 632, kBackWidth, 60);
  items.push_back(draw::solid(std::move(trees), palette::kTreeline));
  Path shade;
  shade.rect(0, 652, kBackWidth, kBackHeight - 652);
  items.push_back(draw::solid(std::move(shade), palette::kTreelineDark));
  items.push_back(
      draw::solid(ridge({{0, 700}, {500, 676}, {1000, 704}, {1500, 680}, {2000, 700}}, kBackHeight), palette::kHill));
  return items;
}

// The earth bank behind the target that stops the shots.
std::vector<DrawItem> bermItems() {
  std::vector<DrawItem> items;
  const std::vector<Vec2> top = {{0, 648},    {180, 616},  {420, 604},  {640, 584},  {900, 592}, {1107, 576},
                                 {1340, 590}, {1600, 580}, {1840, 602}, {2040, 612}, {2200, 640}};
  // Three copies of one outline make the layers: grass 8 higher, sand 10 lower, dark sand 70
  // lower. At x = 1107, where the top is 576, they start at 568, 586 and 646. The base at 800 is
  // covered later by the ground shape, which begins at 700.
  const auto shifted = [&](double dy) {
    std::vector<Vec2> out;
    for (const Vec2& v : top) out.push_back({v.x, v.y + dy});
    return out;
  };
  items.push_back(draw::solid(ridge(shifted(-8), 800), palette::kGrassDark));
  items.push_back(draw::solid(ridge(shifted(10), 800), palette::kSand));
  items.push_back(draw::solid(ridge(shifted(70), 800), palette::kSandDark));
  for (double x : {260.0, 470.0, 760.0, 1010.0, 1260.0, 1470.0, 1720.0, 1960.0}) {
    // A shallow parabola with its high point at 1107 stands in for the bank's curve, so the
    // pebbles follow it without sampling the outline: 618 in the middle and about 632 at x = 260.
    // The grass tufts below use the same curve 20 higher.
    const double y = 618 + 0.00002 * (x - 1107) * (x - 1107);
    items.push_back(draw::solid(draw::circle(x + 40, y + 58, 9), palette::kSandDark));
    items.push_back(draw::solid(draw::circle(x + 38, y + 56, 6), palette::kSandLight));
  }
  for (double x = 40; x < 2200; x += 130) {
    const double y = 598 + 0.00002 * (x - 1107) * (x - 1107);
    items.push_back(draw::solid(
        draw::polygon({{x - 14, y + 8}, {x - 4, y - 14}, {x + 2, y + 4}, {x + 10, y - 10}, {x + 16, y + 8}}),
        palette::kGrassDark));
  }
  return items;
}

std::vector<DrawItem> groundItems() {
  std::vector<DrawItem> items;
  // Eight edges bound seven bands, hence the loop's i + 1 < 8. Their heights grow from 52 to 182.5
  // toward the viewer, which makes the flat ground recede. The last edge is the scene's height,
  // and sceneBleedItems holds a copy of this list that has to stay equal.
  const double edges[] = {700, 752, 818, 900, 1004, 1130, 1280, 1462.5};
  for (int i = 0; i + 1 < 8; ++i) {
    Path p;
    p.rect(0, edges[i], layout::kSceneSize.x, edges[i + 1] - edges[i]);
    items.push_back(draw::solid(std::move(p), i % 2 == 0 ? palette::kGrass : palette::kGrassLight));
  }
  Path foot;
  foot.rect(0, 700, layout::kSceneSize.x, 12);
  items.push_back(draw::solid(std::move(foot), palette::kGrassDark.withAlpha(0.6)));
  Path gravel;
  gravel.rect(0, 1392, layout::kSceneSize.x, 1462.5 - 1392);
  items.push_back(draw::solid(std::move(gravel), palette::kSandLight));
  // Spans 1384 to 1394 and so laps 2 over the gravel that starts at 1392; painted after it, the
  // line covers the join with the grass.
  Path edge;
  edge.rect(0, 1384, layout::kSceneSize.x, 10);
  items.push_back(draw::solid(std::move(edge), palette::kWhite.withAlpha(0.85)));
  for (double x = 30; x < 2200; x += 90) {
    items.push_back(
        draw::solid(draw::circle(x, 1425 + (static_cast<int>(x) % 3) * 9, 6), palette::kSandDark.withAlpha(0.6)));
  }
  return items;
}

void addLanePosts(std::vector<DrawItem>& items) {
  // Gives posts at 150, 530, 910, 1290, 1670 and 2050. The red cap shares its top, 706, with the
  // white post and has to be painted after it to show.
  for (double x = 150; x < 2200; x += 380) {
    items.push_back(draw::solid(draw::roundRect(x, 738, 16, 64, 4), palette::kWhite));
    items.push_back(draw::solid(draw::roundRect(x, 716, 16, 20, 4), palette::kRed));
    items.push_back(draw::solid(draw::roundRect(x + 4, 745, 6, 48, 3), palette::kCreamShade));
  }
}

engine::NodePtr makeWindFlag() {
  std::vector<DrawItem> items;
  const double x = 700;
  items.push_back(draw::solid(draw::roundRect(x, 1010, 60, 14, 7), palette::kGrassDark));
  // Centred on 820 and 380 long, the pole runs from 630, where the ball sits, to 1010, where the
  // grass mound hides its foot. The flags start at x + 5, the pole's right edge.
  items.push_back(draw::solid(draw::roundRect(x, 820, 10, 380, 5), palette::kSteel));
  items.push_back(draw::solid(draw::polygon({{x + 5, 638}, {x + 130, 662}, {x + 5, 686}}), palette::kRed));
  items.push_back(draw::solid(draw::polygon({{x + 5, 650}, {x + 66, 662}, {x + 5, 674}}), palette::kWhite));
  items.push_back(draw::solid(draw::circle(x, 630, 9), palette::kGold));
  return draw::shape("flag", std::move(items));
}

engine::NodePtr makeDistanceBoard(const std::string& distance) {
  constexpr double bx = 1500, by = 790;
  engine::NodePtr board = engine::makeSprite("board");
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(bx, by + 150, 170, 14, 7), palette::kGrassDark));
  // The legs reach from by, behind the plank, down to by + 150, where the mound is; the plank
  // painted afterwards covers their upper ends.
  for (double dx : {-60.0, 60.0})
    items.push_back(draw::solid(draw::roundRect(bx + dx, by + 75, 16, 150, 4), palette::kWoodDark));
  draw::addShadow(items, draw::roundRect(bx, by, 200, 96, 14), 6);
  items.push_back(draw::solid(draw::roundRect(bx, by, 200, 96, 14), palette::kWoodDark));
  // The face is smaller than the plank and sits 4 higher, so 3 of dark wood shows above it and 11
  // below, which reads as thickness.
  items.push_back(draw::solid(draw::roundRect(bx, by - 4, 186, 82, 10), palette::kWood));
  items.push_back(draw::line(bx - 82, by - 4, bx + 82, by - 4, palette::kWoodDark.withAlpha(0.25), 3));
  board->addChild(draw::shape("planks", std::move(items)));
  // Centred on the face, not on the plank, hence by - 4 again. The size is fixed at 44 on a face
  // 186 wide, so the text has to stay short, like "25 m".
  LabelDef text{.text = distance, .x = bx, .y = by - 4, .size = 44, .color = palette::kCream};
  addShadowedLabel(*board, text, palette::kWoodDark, 3);
  return board;
}

engine::NodePtr makeSandbags() {
  std::vector<DrawItem> items;
  const auto bag = [&](double x, double y) {
    draw::addShadow(items, draw::roundRect(x, y, 120, 54, 26), 5);
    items.push_back(draw::solid(draw::roundRect(x, y, 120, 54, 26), palette::kSandDark));
    items.push_back(draw::solid(draw::roundRect(x, y - 5, 110, 40, 20), palette::kSand));
  };
  // Each row up has one bag fewer and moves half a step, 56, so bags rest over the joints below.
  // Steps of 112 and 46 are both 8 less than the bag's 120 by 54, which closes the gaps. The
  // bottom row's last bag ends at 1800 + 336 + 60 = 2196, just inside the scene's 2200.
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4 - row; ++i) bag(1800 + i * 112 + row * 56, 1180 - row * 46);
  }
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 3 - row; ++i) bag(60 + i * 112 + row * 56, 1230 - row * 46);
  }
  return draw::shape("sandbags", std::move(items));
}

engine::NodePtr makeBushes() {
  // The ground shape is painted after the bushes and begins at 700, so what shows is the part of
  // the circles above that height. A bush centred at 712 with radius 44 still rises to 668.
  Path p;
  for (const Vec2& c : std::vector<Vec2>{{60, 690},
                                         {124, 672},
                                         {190, 700},
                                         {2010, 688},
                                         {2080, 666},
                                         {2140, 694},
                                         {820, 712},
                                         {870, 700},
                                         {1380, 706},
                                         {1430, 716}}) {
    p.circle(c.x, c.y, 44);
  }
  Path light;
  for (const Vec2& c : std::vector<Vec2>{{110, 660}, {2066, 654}, {862, 690}, {1392, 694}}) light.circle(c.x, c.y, 18);
  return draw::shape("bushes", {draw::solid(std::move(p), palette::kTreeline),
                                draw::solid(std::move(light), palette::kGrassLight.withAlpha(0.5))});
}

engine::NodePtr makeStand(const TargetDef& t) {
  const double r = t.radius;
  // 1.45 radii is the distance from the target's centre to its card's edge, and callers with
  // another card scale the radius to match. For y = 900 and radius 100 the card ends at 1045 and
  // the feet stand at 1155. The legs run from the target's centre down to the feet, so their upper
  // ends lie behind the card.
  const double bottom = t.y + r * 1.45;
  const double feet = bottom + 110;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(t.x, feet, r * 2.6, 22, 11), palette::kGrassDark));
  for (double dx : {-r * 0.9, r * 0.9}) {
    items.push_back(draw::solid(draw::roundRect(t.x + dx, (t.y + feet) / 2, 24, feet - t.y, 6), palette::kWoodDark));
    items.push_back(
        draw::solid(draw::roundRect(t.x + dx - 3, (t.y + feet) / 2, 10, feet - t.y - 10, 4), palette::kWood));
  }
  items.push_back(draw::solid(draw::roundRect(t.x, bottom + 30, r * 2.2, 20, 6), palette::kWoodDark));
  return draw::shape("stand", std::move(items));
}

constexpr double kReach = bleed::kReach;
constexpr double kTuck = bleed::kTuck;

// The sky and the land on past the backdrop's sides, for wide windows, and the sky above it
// for tall ones.
std::vector<DrawItem> backBleedItems() {
  const double w = kBackWidth, r = kReach;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(bleed::sides(0, w, 0, kBackHeight), palette::kSkyTop, palette::kSkyLow));
  items.push_back(draw::solid(bleed::above(0, w, 0), palette::kSkyTop));
  // Both clouds keep clear of the backdrop's edges: the left one spans -218 to -42, the right one
  // 2037.5 to 2202.5.
  addCloud(items, -130, 280, 0.8);
  addCloud(items, w + 120, 200, 0.75);
  Path range;
  // Two separate outlines share one path. They cross the edge at 560 on the left and 520 on the
  // right, the first and last heights of peaks in landItems, and go on inward by kTuck so that no
  // seam opens.
  range.moveTo(-r, 800)
      .lineTo(-r, 500)
      .lineTo(-150, 430)
      .lineTo(-70, 500)
      .lineTo(0, 560)
      .lineTo(kTuck, 560)
      .lineTo(kTuck, 800)
      .close();
  range.moveTo(w - kTuck, 800)
      .lineTo(w - kTuck, 520)
      .lineTo(w, 520)
      .lineTo(w + 110, 450)
      .lineTo(w + r, 540)
      .lineTo(w + r, 800)
      .close();
  items.push_back(draw::solid(std::move(range), palette::kMountain));
  items.push_back(draw::solid(ridge({{-r, 580}, {-120, 612}, {kTuck, 600}}, kBackHeight), palette::kHillFar));
  items.push_back(draw::solid(ridge({{w - kTuck, 590}, {w + 120, 566}, {w + r, 596}}, kBackHeight), palette::kHillFar));
  Path trees;
  for (double x : bleed::beyond(-20, 46, 0, w)) {
    // Recovers the tree's number on the grid that starts at -20; lround absorbs rounding in x.
    // Left of the backdrop the number is negative and % keeps the sign, so 3 is added before a
    // second %: step -2 gives 1 and a bump of 32, where a plain % would give -10.
    const int step = static_cast<int>(std::lround((x + 20) / 46));
    const double bump = 18 + 14 * (((step % 3) + 3) % 3);
    trees.circle(x, 632 - bump * 0.6, bump + 14);
  }
  bleed::addSides(trees, 0, w, 632, 692);
  items.push_back(draw::solid(std::move(trees), palette::kTreeline));
  items.push_back(draw::solid(bleed::sides(0, w, 652, kBackHeight), palette::kTreelineDark));
  items.push_back(draw::solid(ridge({{-r, 690}, {-100, 704}, {kTuck, 700}}, kBackHeight), palette::kHill));
  items.push_back(draw::solid(ridge({{w - kTuck, 700}, {w + 130, 684}, {w + r, 696}}, kBackHeight), palette::kHill));
  return items;
}

// The berm, the grass and the gravel on past the scene's sides, for wide windows, and the
// gravel below it for tall ones.
std::vector<DrawItem> sceneBleedItems() {
  const double w = layout::kSceneSize.x, h = layout::kSceneSize.y, r = kReach;
  std::vector<DrawItem> items;
  // Paints one berm layer on both sides. At dy = 0 the inner ends are 648 and 640, the end heights
  // of the outline in bermItems, and the three calls below repeat its offsets and order.
  const auto berm = [&](double dy, Color c) {
    items.push_back(draw::solid(ridge({{-r, 626 + dy}, {-130, 636 + dy}, {kTuck, 648 + dy}}, 800), c));
    items.push_back(draw::solid(ridge({{w - kTuck, 640 + dy}, {w + 120, 628 + dy}, {w + r, 636 + dy}}, 800), c));
  };
  berm(-8, palette::kGrassDark);
  berm(10, palette::kSand);
  berm(70, palette::kSandDark);
  const double edges[] = {700, 752, 818, 900, 1004, 1130, 1280, 1462.5};
  for (int i = 0; i + 1 < 8; ++i) {
    items.push_back(
        draw::solid(bleed::sides(0, w, edges[i], edges[i + 1]), i % 2 == 0 ? palette::kGrass : palette::kGrassLight));
  }
  items.push_back(draw::solid(bleed::sides(0, w, 700, 712), palette::kGrassDark.withAlpha(0.6)));
  items.push_back(draw::solid(bleed::sides(0, w, 1392, h), palette::kSandLight));
  items.push_back(draw::solid(bleed::below(0, w, h), palette::kSandLight));
  items.push_back(draw::solid(bleed::sides(0, w, 1384, 1394), palette::kWhite.withAlpha(0.85)));
  // Continues the 150 and 380 grid of addLanePosts, so the posts keep their spacing across the
  // scene's edges.
  for (double x : bleed::beyond(150, 380, 0, w)) {
    items.push_back(draw::solid(draw::roundRect(x, 738, 16, 64, 4), palette::kWhite));
    items.push_back(draw::solid(draw::roundRect(x, 716, 16, 20, 4), palette::kRed));
  }
  Path bushes;
  for (const Vec2& c : std::vector<Vec2>{{-60, 694}, {-170, 680}, {w + 70, 690}, {w + 180, 674}})
    bushes.circle(c.x, c.y, 44);
  items.push_back(draw::solid(std::move(bushes), palette::kTreeline));
  return items;
}

}  // namespace

engine::NodePtr makeOutdoorBackdrop() {
  return draw::backdrop(names::kBackdrop, {
                                              draw::shape("sky", skyItems()),
                                              draw::shape("land", landItems()),
                                              bleed::shape("wide", backBleedItems()),
                                          });
}

engine::NodePtr makeOutdoorScene(const TargetDef& target, const std::string& distance) {
  std::vector<DrawItem> posts;
  addLanePosts(posts);
  // Holds nothing but the target, so a caller can empty this sprite and put in another target
  // while the stand and the scenery stay.
  engine::NodePtr in = engine::makeSprite(names::kSceneInner);
  in->addChild(makeTarget(target));
  // The order matters: the ground hides the feet of the berm and the bushes, the posts and props
  // stand on the ground, and the stand goes in before the target so that the card covers its legs.
  return stages::makeRangeScene(layout::kSceneSize, {
                                                        draw::shape("berm", bermItems()),
                                                        makeBushes(),
                                                        draw::shape("ground", groundItems()),
                                                        draw::shape("lanes", std::move(posts)),
                                                        makeWindFlag(),
                                                        makeSandbags(),
                                                        makeDistanceBoard(distance),
                                                        makeStand(target),
                                                        std::move(in),
                                                        bleed::shape("wide", sceneBleedItems()),
                                                    });
}

}  // namespace assets
