/*
 * Paints the dusk range in code, as a backdrop of sky and hills and a scene of berm, grass, lamps,
 * target stand and bench. Each helper returns a list of draw items in which later items cover
 * earlier ones, and the two functions at the end name those lists as shapes and stack them in
 * order. Scattered details come from fixed arithmetic on a loop index, so the picture is the same
 * on every build. The two bleed helpers carry the same bands and outlines past the edges, and
 * repeat their heights and colours, so a change to one must be made in the other.
 */
#include <cmath>
#include <vector>

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/marked_target.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/range_scenes.h"
#include "assets/stages/scene_parts.h"

namespace assets::stages {
namespace {

using engine::DrawItem;
using engine::Path;
using engine::Vec2;

constexpr double kSceneW = layout::kSceneSize.x;
constexpr double kSceneH = layout::kSceneSize.y;
constexpr double kLaneX = 1107;
constexpr double kGroundTop = 740;
// The posts stand at 547 and 1667, the same distance either side of the lane, which is how a
// comparison with kLaneX tells left from right below.
constexpr double kLampXs[] = {kLaneX - 560, kLaneX + 560};
constexpr double kLampHeadY = 470;
constexpr double kPoolY = 1150;

std::vector<DrawItem> skyItems() {
  std::vector<DrawItem> items;
  // The bands overlap by one unit, this one ending at 460 and the next starting at 459, so no seam
  // opens between them. skyBleedItems uses the same heights.
  items.push_back(draw::gradient(box(-120, -120, 2120, 580), palette::kDuskTop, palette::kDuskMid));
  items.push_back(draw::gradient(box(-120, 459, 2120, 300), palette::kDuskMid, palette::kDuskLow));
  items.push_back(draw::solid(box(-120, 758, 2120, 542), palette::kDuskLow));
  for (int i = 0; i < 60; ++i) {
    // The remainders scatter the stars without a random source: x stays within -100 to 2000 and y
    // within -100 to 320. Star 7 has x = 2321.9 mod 2100 - 100 = 121.9 and y = 499.1 mod 420 - 100
    // = -20.9.
    const double x = std::fmod(i * 331.7, 2100) - 100, y = std::fmod(i * 71.3, 420) - 100;
    items.push_back(
        draw::solid(draw::circle(x, y, i % 4 == 0 ? 2.6 : 1.5), palette::kWhite.withAlpha(i % 3 == 0 ? 0.8 : 0.45)));
  }
  addGlow(items, 1250, 600, 420, 240, palette::kDuskSun.withAlpha(0.5));
  items.push_back(draw::solid(draw::circle(1250, 610, 92), palette::kDuskSun));
  return items;
}

std::vector<DrawItem> hillItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(
      skyline({{-120, 590}, {200, 550}, {520, 585}, {860, 540}, {1180, 590}, {1500, 548}, {1780, 575}, {2000, 560}},
              1300),
      palette::kDuskHillFar));
  items.push_back(draw::solid(
      skyline({{-120, 650}, {300, 626}, {700, 656}, {1100, 630}, {1500, 660}, {2000, 634}}, 1300), palette::kDuskHill));
  Path trees;
  for (double x = -120; x < 2040; x += 42) {
    // Crowns repeat in threes: bumps of 16, 28 and 40 give radii of 28, 40 and 52. The centre
    // rises by only 0.6 of the bump, so each crown stays sunk in the solid strip that starts at
    // 690.
    const double bump = 16 + 12 * ((static_cast<int>(x + 120) / 42) % 3);
    trees.circle(x, 690 - bump * 0.6, bump + 12);
  }
  trees.rect(-120, 690, 2120, 610);
  items.push_back(draw::solid(std::move(trees), palette::kDuskTrees));
  return items;
}

std::vector<DrawItem> bermItems() {
  std::vector<DrawItem> items;
  const std::vector<Vec2> top = {{0, 612},    {260, 588},  {560, 576},  {860, 566}, {1107, 560},
                                 {1360, 568}, {1640, 578}, {1940, 592}, {2200, 608}};
  // The berm runs down to 820, below kGroundTop at 740, so the ground added after it hides the
  // lower edge and leaves no gap.
  items.push_back(draw::solid(skyline(top, 820), palette::kDuskBerm));
  std::vector<Vec2> low;
  for (const Vec2& v : top) low.push_back({v.x, v.y + 90});
  items.push_back(draw::solid(skyline(low, 820), palette::kDuskBermDark));
  // The lamps pick out the berm's crest.
  // Inset from the ends, so the stroke stays inside the scene's bounds.
  std::vector<Vec2> crest = top;
  crest.front().x += 4;
  crest.back().x -= 4;
  Path rim;
  rim.moveTo(crest.front().x, crest.front().y);
  for (const Vec2& v : crest) rim.lineTo(v.x, v.y);
  items.push_back(engine::stroked(std::move(rim), palette::kLampLight.withAlpha(0.25), 5));
  addGlow(items, kLaneX, 880, 560, 360, palette::kLampLight.withAlpha(0.4));
  return items;
}

std::vector<DrawItem> groundItems() {
  std::vector<DrawItem> items;
  // Eight edges make seven bands, the nearer ones deeper (50, 62, 78 and so on) to suggest
  // distance. sceneBleedItems holds the same list, and the stripes line up at the sides only while
  // the two match.
  const double edges[] = {kGroundTop, 790, 852, 930, 1030, 1150, 1290, kSceneH};
  for (int i = 0; i + 1 < 8; ++i) {
    items.push_back(draw::solid(box(0, edges[i], kSceneW, edges[i + 1] - edges[i]),
                                i % 2 == 0 ? palette::kDuskGround : palette::kDuskGroundLight));
  }
  items.push_back(draw::solid(box(0, kGroundTop, kSceneW, 10), palette::kDuskBermDark.withAlpha(0.8)));
  // The pool lies under the lamp's head, not its post: 547 + 120 = 667 and 1667 - 120 = 1547, the
  // same 120 lampItems uses for the arm.
  for (double x : kLampXs)
    addGlow(items, x + (x < kLaneX ? 120 : -120), kPoolY, 330, 80, palette::kLampLight.withAlpha(0.45));
  addGlow(items, kLaneX, 1210, 420, 80, palette::kLampLight.withAlpha(0.4));
  // Small marker lights line the far edge of the grass. sceneBleedItems continues the row from the
  // same start of 150 and step of 380.
  for (double x = 150; x < kSceneW; x += 380) {
    items.push_back(draw::solid(draw::roundRect(x, 786, 14, 58, 4), palette::kLampPost));
    addGlow(items, x, 760, 16, 16, palette::kLampLight.withAlpha(0.9), 3);
    items.push_back(draw::solid(draw::circle(x, 760, 5), palette::kLampLight));
  }
  return items;
}

// Two lamp posts lean their heads over the lane; their light falls in pools on the grass.
std::vector<DrawItem> lampItems() {
  std::vector<DrawItem> items;
  for (double x : kLampXs) {
    // Points from the post to the lane, so one set of offsets serves both lamps, mirrored.
    const double toward = x < kLaneX ? 1 : -1;
    const double head = x + toward * 120;
    // The beam goes in first so that the post, arm and shade cover it. It widens from 46 either
    // side of the head to 300 at kPoolY, where groundItems puts the glow on the grass.
    items.push_back(draw::solid(
        draw::polygon(
            {{head - 46, kLampHeadY + 14}, {head + 46, kLampHeadY + 14}, {head + 300, kPoolY}, {head - 300, kPoolY}}),
        palette::kLampLight.withAlpha(0.09)));
    // roundRect takes its centre, so a post from 470 down to 1260 is given as middle 865 and
    // height 790.
    items.push_back(
        draw::solid(draw::roundRect(x, (kLampHeadY + 1260) / 2, 22, 1260 - kLampHeadY, 8), palette::kLampPost));
    items.push_back(draw::solid(draw::roundRect(x, 1262, 70, 20, 6), palette::kLampPost));
    items.push_back(draw::line(x, kLampHeadY - 10, head, kLampHeadY - 10, palette::kLampPost, 12));
    items.push_back(draw::solid(draw::polygon({{head - 44, kLampHeadY + 10},
                                               {head - 30, kLampHeadY - 20},
                                               {head + 30, kLampHeadY - 20},
                                               {head + 44, kLampHeadY + 10}}),
                                palette::kLampPost));
    addGlow(items, head, kLampHeadY + 14, 140, 90, palette::kLampLight.withAlpha(0.7));
    items.push_back(draw::solid(draw::roundRect(head, kLampHeadY + 12, 80, 10, 5), palette::kLampLight));
  }
  return items;
}

// Sized from the target's card, so the stand fits whatever radius the stage gives. For a half card
// of 100 at y 800, the card ends at 900, the feet rest at 1000, the legs stand 62 either side of
// the middle and the crossbar sits at 928.
std::vector<DrawItem> standItems(const MarkedTargetDef& t) {
  std::vector<DrawItem> items;
  const double half = targetCardHalf(t.radius);
  const double bottom = t.y + half, feet = bottom + 100;
  items.push_back(draw::solid(draw::roundRect(t.x, feet, half * 2.1, 20, 10), palette::kDuskBermDark));
  for (double dx : {-half * 0.62, half * 0.62}) {
    // The legs start at the target's centre, so their upper ends lie behind the card, which
    // makeDuskScene adds later.
    items.push_back(draw::solid(draw::roundRect(t.x + dx, (t.y + feet) / 2, 22, feet - t.y, 6), palette::kWoodDark));
    items.push_back(draw::solid(draw::roundRect(t.x + dx + 5, (t.y + feet) / 2, 6, feet - t.y - 12, 3),
                                palette::kLampLight.withAlpha(0.35)));
  }
  items.push_back(draw::solid(draw::roundRect(t.x, bottom + 28, half * 1.7, 18, 6), palette::kWoodDark));
  return items;
}

std::vector<DrawItem> benchItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(box(0, 1386, kSceneW, kSceneH - 1386), palette::kWoodDark));
  items.push_back(draw::solid(box(0, 1386, kSceneW, 8), palette::kLampLight.withAlpha(0.3)));
  for (double x = 60; x < kSceneW; x += 220)
    items.push_back(draw::line(x, 1400, x, kSceneH - 4, palette::kInk.withAlpha(0.3), 4));
  return items;
}

std::vector<DrawItem> fireflyItems() {
  std::vector<DrawItem> items;
  for (int i = 0; i < 26; ++i) {
    // Scattered like the stars, within x 80 to 2120 and y 640 to 1240. Firefly 5 has x = 80 +
    // 2315.5 mod 2040 = 355.5 and y = 640 + 788.5 mod 600 = 828.5.
    const double x = 80 + std::fmod(i * 463.1, 2040), y = 640 + std::fmod(i * 157.7, 600);
    addGlow(items, x, y, 9, 9, palette::kLampLight.withAlpha(0.7), 2);
    items.push_back(draw::solid(draw::circle(x, y, 2.2), palette::kLampLight));
  }
  return items;
}

// The dusk sky and the hills on past the backdrop's sides, for wide windows, and the sky above
// it for tall ones.
std::vector<DrawItem> skyBleedItems() {
  constexpr double l = -120, r = 2000, t = bleed::kTuck, reach = bleed::kReach;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(bleed::sides(l, r, -120, 460), palette::kDuskTop, palette::kDuskMid));
  items.push_back(draw::solid(bleed::above(l, r, -120), palette::kDuskTop));
  items.push_back(draw::gradient(bleed::sides(l, r, 459, 759), palette::kDuskMid, palette::kDuskLow));
  items.push_back(draw::solid(bleed::sides(l, r, 758, 1300), palette::kDuskLow));
  for (int i = 0; i < 10; ++i) {
    // Even stars go left of the backdrop and odd ones right, none farther out than reach.
    const double x = i % 2 == 0 ? l - std::fmod(i * 97.1, reach) : r + std::fmod(i * 61.7, reach);
    items.push_back(draw::solid(draw::circle(x, std::fmod(i * 71.3, 420) - 100, i % 4 == 0 ? 2.6 : 1.5),
                                palette::kWhite.withAlpha(i % 3 == 0 ? 0.8 : 0.45)));
  }
  // Each strip ends a tuck inside the edge, at the height hillItems has there: 590 and 560 for the
  // far hills, 650 and 634 for the near ones. Other values would show a step in the ridge.
  items.push_back(draw::solid(skyline({{l - reach, 570}, {l - 110, 600}, {l + t, 590}}, 1300), palette::kDuskHillFar));
  items.push_back(draw::solid(skyline({{r - t, 560}, {r + 120, 544}, {r + reach, 572}}, 1300), palette::kDuskHillFar));
  items.push_back(draw::solid(skyline({{l - reach, 640}, {l - 120, 656}, {l + t, 650}}, 1300), palette::kDuskHill));
  items.push_back(draw::solid(skyline({{r - t, 634}, {r + 110, 652}, {r + reach, 640}}, 1300), palette::kDuskHill));
  Path trees;
  for (double x : bleed::beyond(-120, 42, l, r)) {
    const int step = static_cast<int>(std::lround((x + 120) / 42));
    // Left of the backdrop the step is negative, and so is its remainder in C++. Adding 3 and
    // reducing again keeps the pattern going: x = -162 gives step -1, then 2, for a bump of 40.
    const double bump = 16 + 12 * (((step % 3) + 3) % 3);
    trees.circle(x, 690 - bump * 0.6, bump + 12);
  }
  bleed::addSides(trees, l, r, 690, 1300);
  items.push_back(draw::solid(std::move(trees), palette::kDuskTrees));
  return items;
}

// The berm, the grass and the bench on past the scene's sides, for wide windows, and the bench
// below it for tall ones.
std::vector<DrawItem> sceneBleedItems() {
  constexpr double t = bleed::kTuck, reach = bleed::kReach;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(skyline({{-reach, 596}, {-120, 604}, {t, 612}}, 820), palette::kDuskBerm));
  items.push_back(draw::solid(skyline({{kSceneW - t, 608}, {kSceneW + 120, 598}, {kSceneW + reach, 604}}, 820),
                              palette::kDuskBerm));
  items.push_back(draw::solid(skyline({{-reach, 686}, {-120, 694}, {t, 702}}, 820), palette::kDuskBermDark));
  items.push_back(draw::solid(skyline({{kSceneW - t, 698}, {kSceneW + 120, 688}, {kSceneW + reach, 694}}, 820),
                              palette::kDuskBermDark));
  const double edges[] = {kGroundTop, 790, 852, 930, 1030, 1150, 1290, kSceneH};
  for (int i = 0; i + 1 < 8; ++i) {
    items.push_back(draw::solid(bleed::sides(0, kSceneW, edges[i], edges[i + 1]),
                                i % 2 == 0 ? palette::kDuskGround : palette::kDuskGroundLight));
  }
  items.push_back(
      draw::solid(bleed::sides(0, kSceneW, kGroundTop, kGroundTop + 10), palette::kDuskBermDark.withAlpha(0.8)));
  for (double x : bleed::beyond(150, 380, 0, kSceneW)) {
    items.push_back(draw::solid(draw::roundRect(x, 786, 14, 58, 4), palette::kLampPost));
    items.push_back(draw::solid(draw::circle(x, 760, 5), palette::kLampLight));
  }
  items.push_back(draw::solid(bleed::sides(0, kSceneW, 1386, kSceneH), palette::kWoodDark));
  items.push_back(draw::solid(bleed::below(0, kSceneW, kSceneH), palette::kWoodDark));
  // Added after the wood so that the lit edge, 8 high as in benchItems, is not covered by it.
  items.push_back(draw::solid(bleed::sides(0, kSceneW, 1386, 1394), palette::kLampLight.withAlpha(0.3)));
  return items;
}

engine::NodePtr makeDistanceBoard(const std::string& distance) {
  engine::NodePtr board = engine::makeSprite("board");
  const double bx = 1560, by = 800;
  std::vector<DrawItem> items;
  for (double dx : {-56.0, 56.0})
    items.push_back(draw::solid(draw::roundRect(bx + dx, by + 70, 14, 140, 4), palette::kLampPost));
  items.push_back(draw::solid(draw::roundRect(bx, by, 190, 90, 12), palette::kLampPost));
  // The face is 14 shorter than the frame and raised by 3, which leaves a rim of 4 above and 10
  // below. The text uses the same by - 3 to stay centred on the face.
  items.push_back(draw::solid(draw::roundRect(bx, by - 3, 176, 76, 9), palette::kWoodDark));
  board->addChild(draw::shape("planks", std::move(items)));
  LabelDef text{.text = distance, .x = bx, .y = by - 3, .size = 42, .color = palette::kLampLight};
  board->addChild(makeLabel(text));
  return board;
}

}  // namespace

engine::NodePtr makeDuskBackdrop() {
  return draw::backdrop(names::kBackdrop, {
                                              draw::shape("sky", skyItems()),
                                              draw::shape("hills", hillItems()),
                                              bleed::shape("wide", skyBleedItems()),
                                          });
}

engine::NodePtr makeDuskScene(const StageArt& stage) {
  // The order is the depth. The ground covers the foot of the berm, the lamps' beams fall across
  // the stand, and the target holder follows them, so neither beams nor fireflies tint the target.
  // The pieces are drawn to layout::kSceneSize, so the category's sceneSize has to agree with it.
  return makeRangeScene(categoryArt(stage.category).sceneSize, {
                                                                   draw::shape("berm", bermItems()),
                                                                   draw::shape("ground", groundItems()),
                                                                   makeDistanceBoard(distanceText(stage)),
                                                                   draw::shape("stand", standItems(targetDef(stage))),
                                                                   draw::shape("lamps", lampItems()),
                                                                   draw::shape("fireflies", fireflyItems()),
                                                                   draw::shape("bench", benchItems()),
                                                                   makeTargetHolder(stage),
                                                                   bleed::shape("wide", sceneBleedItems()),
                                                               });
}

}  // namespace assets::stages
