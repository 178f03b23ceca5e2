/*
 * Paints the long range's valley from code, as a distant backdrop and a large scene in front of
 * it. The item builders return their shapes back to front, and the two functions at the end stack
 * those layers in the same sense, with the target last. Distance is suggested by size: trees,
 * bushes, rocks and grass grow as they stand lower in the picture. The stage affects only the
 * mound, the sign and the target; the rest comes from fixed points and a repeatable scatter.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/marked_target.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"
#include "assets/stages/range_scenes.h"
#include "assets/stages/scene_parts.h"

namespace assets::stages {
namespace {

using engine::DrawItem;
using engine::Path;
using engine::Vec2;

// The scene's size also stands in category 4's row of the stage table, and the two must agree.
constexpr double kSceneW = 3872;
constexpr double kSceneH = 2592;
constexpr double kMeadowTop = 640;

// A deterministic scatter, so every visit shows the same valley.
double scatter(int i, double span) { return std::fmod(i * 733.13 + std::sin(i * 12.9898) * 97.0, span); }

std::vector<DrawItem> skyItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(box(-100, -100, 2400, 720), palette::kValleySkyTop, palette::kValleySkyLow));
  // Starts at 619 while the gradient ends at 620; the one unit of overlap keeps a seam from
  // showing between them.
  items.push_back(draw::solid(box(-100, 619, 2400, 681), palette::kValleySkyLow));
  for (const Vec2& c : {Vec2{260, 90}, Vec2{980, 40}, Vec2{1640, 130}, Vec2{2150, 60}}) {
    // The three ellipses share one path and one fill, so the translucent white does not build up
    // where they overlap.
    Path cloud;
    cloud.ellipse(c.x, c.y, 150, 26);
    cloud.ellipse(c.x - 40, c.y - 18, 70, 28);
    cloud.ellipse(c.x + 50, c.y - 12, 60, 22);
    items.push_back(draw::solid(std::move(cloud), palette::kWhite.withAlpha(0.75)));
  }
  return items;
}

std::vector<DrawItem> peakItems() {
  std::vector<DrawItem> items;
  // Summits stand at the odd indices and the dips between them at the even ones. The shading and
  // the snow both rely on this alternation.
  const std::vector<Vec2> peaks = {{-100, 470}, {120, 330},  {300, 400},  {520, 230},  {760, 380},  {930, 300},
                                   {1150, 420}, {1380, 210}, {1620, 360}, {1820, 280}, {2050, 400}, {2300, 320}};
  Path range;
  range.moveTo(-100, 1300);
  for (const Vec2& v : peaks) range.lineTo(v.x, v.y);
  range.lineTo(2300, 1300).close();
  items.push_back(draw::solid(std::move(range), palette::kValleyPeak));
  // Shades the right flank of a summit down to the dip after it. The foot lies 30 percent of the
  // way across: for the summit at 520 and the dip at 760 it is at x 592. The last summit has no
  // dip after it, so the bound leaves it out.
  for (size_t i = 1; i + 1 < peaks.size(); i += 2) {
    const Vec2 top = peaks[i], next = peaks[i + 1];
    items.push_back(
        draw::solid(draw::polygon({top, next, {top.x + (next.x - top.x) * 0.3, 1300}}), palette::kValleyPeakShade));
  }
  // Snow goes on four chosen summits. The outline has to fall faster than the slopes or it would
  // hang in the sky: left of the summit at 1380 the rock drops about 36.5 over 40 units, and the
  // snow's corner is at 38.
  for (size_t i : {3u, 7u, 9u, 1u}) {
    const Vec2 v = peaks[i];
    items.push_back(draw::solid(
        draw::polygon({v, {v.x + 46, v.y + 44}, {v.x + 16, v.y + 34}, {v.x - 8, v.y + 50}, {v.x - 40, v.y + 38}}),
        palette::kWhite.withAlpha(0.9)));
  }
  items.push_back(
      draw::gradient(box(-100, 420, 2400, 260), palette::kWhite.withAlpha(0), palette::kWhite.withAlpha(0.45)));
  // Overlaps the haze by one unit and gives the backdrop a plain foot below it.
  items.push_back(draw::solid(box(-100, 679, 2400, 621), palette::kValleyRidge));
  return items;
}

// Stands of small conifers along a slope, with clearings between them: the size alone tells
// how far away they stand.
Path conifers(double y0, double step, double height, int rows, int seed) {
  Path p;
  for (int row = 0; row < rows; ++row) {
    // Rows are 0.7 of a tree height apart, so lower rows overlap the ones above, and each row is
    // shifted by half a step to avoid straight columns.
    const double y = y0 + row * height * 0.7;
    for (double x = 20 + row * step * 0.5; x < kSceneW - 20; x += step) {
      const int i = seed + static_cast<int>(x) + row * 997;
      // Two slow waves along x cut the clearings. They do not depend on the row, so a clearing
      // runs through the whole stand; the seed moves it from stand to stand.
      if (std::sin(x * 0.004 + seed) + 0.6 * std::sin(x * 0.011 + seed * 2.0) < -0.35) continue;
      // Heights vary from 0.75 to 1.25 of the given one, so a height of 20 gives trees of 15 to
      // 25.
      const double h = height * (0.75 + 0.5 * std::fmod(std::abs(std::sin(i * 1.7)), 1.0));
      const double w = h * 0.42;
      p.polygon({{x, y - h}, {x + w, y}, {x - w, y}});
    }
  }
  return p;
}

// Works from far to near, since each ridge is filled down to the scene's bottom and hides what was
// drawn there before. The far trees must therefore come between the two ridges, and the larger
// near trees after both.
std::vector<DrawItem> ridgeItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(skyline({{0, 440},
                                       {400, 392},
                                       {900, 430},
                                       {1400, 380},
                                       {1900, 420},
                                       {2400, 376},
                                       {2900, 418},
                                       {3400, 390},
                                       {3872, 430}},
                                      kSceneH),
                              palette::kValleyRidge));
  items.push_back(draw::solid(conifers(470, 16, 20, 4, 1), palette::kValleyForest.withAlpha(0.75)));
  items.push_back(draw::solid(
      skyline({{0, 560}, {500, 540}, {1000, 574}, {1500, 548}, {2000, 580}, {2600, 546}, {3200, 570}, {3872, 552}},
              kSceneH),
      palette::kValleyRidgeNear));
  items.push_back(draw::solid(conifers(596, 24, 30, 2, 7), palette::kValleyForestDark));
  return items;
}

std::vector<DrawItem> meadowItems() {
  std::vector<DrawItem> items;
  // Nine edges make eight bands, hence the bound below. They widen from 80 units at the top to 692
  // at the bottom, which makes the ground seem to come nearer.
  const double edges[] = {kMeadowTop, 720, 820, 950, 1110, 1300, 1560, 1900, kSceneH};
  for (int i = 0; i + 1 < 9; ++i) {
    items.push_back(draw::solid(box(0, edges[i], kSceneW, edges[i + 1] - edges[i]),
                                i % 2 == 0 ? palette::kValleyMeadow : palette::kValleyMeadowDark));
  }
  // Closed at 700, inside the first band that ends at 720, and in that band's colour, so only its
  // upper line can show.
  Path rise = skyline({{0, 660}, {600, 640}, {1300, 650}, {2000, 636}, {2700, 652}, {3872, 640}}, 700);
  items.push_back(draw::solid(std::move(rise), palette::kValleyMeadow));
  Path bushes;
  for (int i = 0; i < 70; ++i) {
    // The two coordinates use different index patterns, otherwise the bushes would fall along
    // visible lines.
    const double x = 40 + scatter(i, kSceneW - 80), y = 700 + scatter(i * 7 + 3, 1700);
    // The radius grows from 16.4 at y 700 to nearly 37 at y 2400.
    const double r = 8 + y * 0.012;
    bushes.circle(x, y, r);
    bushes.circle(x + r * 0.9, y + r * 0.2, r * 0.7);
  }
  items.push_back(draw::solid(std::move(bushes), palette::kValleyForest));
  Path rocks;
  for (int i = 0; i < 40; ++i) {
    const double x = 40 + scatter(i * 3 + 11, kSceneW - 80), y = 760 + scatter(i * 5 + 2, 1700);
    rocks.ellipse(x, y, 10 + y * 0.008, 6 + y * 0.005);
  }
  items.push_back(draw::solid(std::move(rocks), palette::kValleyRock));
  return items;
}

std::vector<DrawItem> riverItems() {
  // The ends stop 50 units short of the scene's edges, more than the bank's half width of 43, so
  // the strokes do not widen the scene's bounds.
  const std::vector<Vec2> bed = {{50, 1180},   {600, 1250},  {1200, 1215}, {1800, 1300},
                                 {2400, 1240}, {3000, 1330}, {3822, 1270}};
  std::vector<DrawItem> items;
  items.push_back(draw::outline(curve(bed), palette::kValleyMeadowDark, 86));
  // The same line drawn narrower leaves 11 units of the darker stroke on either side as the bank.
  items.push_back(draw::outline(curve(bed), palette::kValleyRiver, 64));
  std::vector<Vec2> shine;
  // Raised by 12 and 12 wide, the light streak covers 6 to 18 units above the middle, well inside
  // the water's half width of 32.
  for (const Vec2& v : bed) shine.push_back({v.x, v.y - 12});
  items.push_back(draw::outline(curve(shine), palette::kValleyRiverLight, 12));
  return items;
}

// The mound of earth behind the far target, and the posts it stands on.
std::vector<DrawItem> moundItems(const MarkedTargetDef& t) {
  std::vector<DrawItem> items;
  const double half = targetCardHalf(t.radius);
  const double bottom = t.y + half;
  const double rx = std::max(120.0, half * 2.4), ry = std::max(26.0, half * 0.45);
  const double legs = std::max(14.0, half * 0.45);
  Path mound;
  mound.ellipse(t.x, bottom + legs, rx, ry);
  items.push_back(draw::solid(mound, palette::kSandDark));
  Path top;
  top.ellipse(t.x, bottom + legs - ry * 0.12, rx * 0.96, ry * 0.82);
  items.push_back(draw::solid(std::move(top), palette::kSand));
  for (double dx : {-half * 0.6, half * 0.6}) {
    // Centred half a leg below the card and one leg long, so a post runs from the card's lower
    // edge to the mound's middle.
    items.push_back(draw::solid(draw::roundRect(t.x + dx, bottom + legs / 2, std::max(2.0, half * 0.08), legs, 1),
                                palette::kWoodDark));
  }
  return items;
}

engine::NodePtr makeWindSock() {
  std::vector<DrawItem> items;
  const double x = 1980, y = 720;
  items.push_back(draw::solid(draw::roundRect(x, y + 90, 8, 200, 3), palette::kSteelDark));
  // Four pieces of 30 units taper from a height of 24 to 8, and each one's far edge sits 3 lower,
  // which makes the sock droop.
  for (int i = 0; i < 4; ++i) {
    const double x0 = x + 4 + i * 30, x1 = x0 + 30;
    const double h0 = 24 - i * 4, h1 = 24 - (i + 1) * 4;
    items.push_back(
        draw::solid(draw::polygon({{x0, y - h0 / 2}, {x1, y - h1 / 2 + 3}, {x1, y + h1 / 2 + 3}, {x0, y + h0 / 2}}),
                    i % 2 == 0 ? palette::kOrange : palette::kWhite));
  }
  return draw::shape("windsock", std::move(items));
}

engine::NodePtr makeDistanceSign(const std::string& distance) {
  engine::NodePtr sign = engine::makeSprite("sign");
  const double x = 760, y = 900;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(x, y + 40, 8, 80, 3), palette::kWoodDark));
  items.push_back(draw::solid(draw::roundRect(x, y, 96, 40, 6), palette::kWoodDark));
  items.push_back(draw::solid(draw::roundRect(x, y - 2, 88, 32, 5), palette::kWood));
  sign->addChild(draw::shape("board", std::move(items)));
  // Uses the light panel's centre, not the board's, so the text moves with the panel.
  LabelDef text{.text = distance, .x = x, .y = y - 2, .size = 20, .color = palette::kCream};
  sign->addChild(makeLabel(text));
  return sign;
}

std::vector<DrawItem> grassItems() {
  std::vector<DrawItem> items;
  Path tufts;
  for (int i = 0; i < 160; ++i) {
    const double x = 30 + scatter(i * 13 + 5, kSceneW - 60), y = 1350 + scatter(i * 17 + 1, 1200);
    // The tuft's size runs from 6 at the top of the strip to just under 30 at its foot.
    const double s = 6 + (y - 1350) * 0.02;
    // Two blades of unequal height with a notch between them, in one outline.
    tufts.polygon({{x - s, y}, {x - s * 0.4, y - s * 2}, {x, y - s * 0.4}, {x + s * 0.5, y - s * 2.2}, {x + s, y}});
  }
  items.push_back(draw::solid(std::move(tufts), palette::kValleyForest.withAlpha(0.6)));
  return items;
}

}  // namespace

engine::NodePtr makeValleyBackdrop() {
  return draw::backdrop(names::kBackdrop, {
                                              draw::shape("sky", skyItems()),
                                              draw::shape("peaks", peakItems()),
                                          });
}

engine::NodePtr makeValleyScene(const StageArt& stage) {
  // Later layers cover earlier ones. The mound is placed from the same target definition as the
  // target itself and comes before it, so the card stands in front of its earth.
  return makeRangeScene({kSceneW, kSceneH}, {
                                                draw::shape("ridges", ridgeItems()),
                                                draw::shape("meadow", meadowItems()),
                                                draw::shape("river", riverItems()),
                                                draw::shape("grass", grassItems()),
                                                draw::shape("mound", moundItems(targetDef(stage))),
                                                makeWindSock(),
                                                makeDistanceSign(distanceText(stage)),
                                                makeTargetHolder(stage),
                                            });
}

}  // namespace assets::stages
