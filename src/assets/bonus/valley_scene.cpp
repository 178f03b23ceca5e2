/*
 * Builds the valley with seven targets on perches. The backdrop is painted from far to near, then
 * comes one shape with all the perches, then a sprite with the targets, so that a can or bottle is
 * drawn in front of what it stands on. One table drives both the perch art and the targets: a
 * row's top is the perch's upper surface and also the y given to its target, so editing a row
 * moves the two together.
 */
#include "assets/bonus/scene_parts.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/bonus_targets.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"

namespace assets::bonus {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

// The valley of stage 4: it fills what the scope can show at any aim point, the rest is clear.
std::vector<DrawItem> valley() {
  constexpr double kRight = 2700, kBottom = 1700;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(box(0, 0, kRight, 560), palette::kFarmSkyTop, palette::kFarmSkyLow));
  addCloud(items, 600, 160, 1.2, palette::kCloud.withAlpha(0.9));
  addCloud(items, 1500, 110, 0.9, palette::kCloud.withAlpha(0.9));
  addCloud(items, 2200, 220, 1.0, palette::kCloud.withAlpha(0.9));
  items.push_back(draw::solid(hills({{0, 420},
                                     {300, 300},
                                     {620, 400},
                                     {900, 260},
                                     {1250, 380},
                                     {1600, 280},
                                     {1950, 400},
                                     {2300, 300},
                                     {kRight, 380}},
                                    700),
                              palette::kMountain));
  items.push_back(
      draw::solid(hills({{0, 520}, {400, 460}, {800, 520}, {1200, 470}, {1700, 530}, {2200, 470}, {kRight, 520}}, 800),
                  palette::kFarmHillFar));
  // Starts 20 units above the sky's lower edge at 560, so no gap opens between them, and covers
  // the hills painted earlier wherever they reach below 540.
  items.push_back(draw::gradient(box(0, 540, kRight, kBottom), palette::kFarmHill, palette::kMeadowDark));
  Path river;
  // The upper bank runs left to right and the lower bank returns right to left, so closing the
  // path gives one band, 50 units tall at the left edge and 40 at the right.
  river.moveTo(0, 900).cubicTo(700, 820, 1300, 1020, 2000, 900).cubicTo(2300, 850, 2500, 880, kRight, 860);
  river.lineTo(kRight, 900).cubicTo(2500, 920, 2300, 890, 2000, 950).cubicTo(1300, 1080, 700, 870, 0, 950).close();
  items.push_back(draw::solid(std::move(river), palette::kSkyTop.withAlpha(0.8)));
  Path trees;
  for (double x = 30; x < kRight; x += 90) trees.circle(x, 560 + 6 * std::sin(x * 0.05), 26);
  items.push_back(draw::solid(std::move(trees), palette::kTreeline));
  // The remainder varies the height without a random source: x 100 gives 510, remainder 110 and y
  // 1260; x 260 gives 1326, remainder 126 and y 1276.
  for (double x = 100; x < kRight; x += 160)
    art::addTuft(items, x, 1150 + std::fmod(x * 5.1, 400), 18, palette::kMeadowDark);
  return items;
}

}  // namespace

engine::NodePtr makeValleyScene() {
  // Lies to the right of and below the painted valley, which ends at (2700, 1700).
  const Vec2 park{3500, 2300};
  engine::NodePtr scene = sceneBase(4);
  scene->addChild(draw::shape("valley", valley()));
  struct Perch {
    double x, top;
    bool can;
    int kind;  // 0 rock, 1 post, 2 stump, 3 crate
  };
  // The first stands inside the scope at the start, a little off the crosshair: found, not given.
  const Perch perches[7] = {{1170, 700, false, 0}, {1010, 930, true, 1}, {760, 560, false, 0},  {1500, 1050, true, 2},
                            {1710, 780, false, 1}, {1860, 480, true, 0}, {1130, 1080, false, 3}};
  std::vector<DrawItem> perchItems;
  for (const Perch& p : perches) {
    switch (p.kind) {
      case 0:
        art::addRock(perchItems, p.x, p.top + 70, 120, 72);
        break;
      case 1:
        // The lighter board drawn next is narrower, leaving 3 units of this dark one at the left
        // and 7 at the right as shading.
        perchItems.push_back(draw::solid(box(p.x - 12, p.top, p.x + 12, p.top + 120), palette::kBoardDark));
        perchItems.push_back(draw::solid(box(p.x - 9, p.top, p.x + 5, p.top + 120), palette::kBoard));
        break;
      case 2:
        art::addCylinder(perchItems, p.x - 34, p.x + 34, p.top, p.top + 50, palette::kBoardDark, palette::kBoardLight);
        perchItems.push_back(draw::solid(art::ellipse(p.x, p.top, 34, 9), palette::kHay));
        break;
      default:
        art::addCrate(perchItems, p.x, p.top + 80, 80);
        break;
    }
  }
  scene->addChild(draw::shape("perches", std::move(perchItems)));
  engine::NodePtr in = engine::makeSprite(names::kBonusTargets);
  const Color bands[] = {palette::kCanRed, palette::kCanYellow, palette::kCanBlue};
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear, glass::kGreen};
  // Cans and bottles are counted apart so that each kind walks its own colours: rows 1, 3 and 5
  // get red, yellow and blue bands, rows 0, 2, 4 and 6 green, brown, clear and green glass.
  int can = 0, bottle = 0;
  for (std::size_t i = 0; i < std::size(perches); ++i) {
    const Perch& p = perches[i];
    // Names go by row, so reordering the table changes which target carries which name.
    const std::string name(names::kNumberedTargets[i]);
    if (p.can) {
      CanDef def{.name = name, .x = p.x, .y = p.top, .scale = 0.7, .band = bands[can++ % 3], .park = park, .drop = 220};
      in->addChild(makeCan(def));
    } else {
      BottleDef def{.name = name, .x = p.x, .y = p.top, .scale = 0.6, .colours = glasses[bottle++ % 4], .park = park};
      in->addChild(makeBottle(def));
    }
  }
  scene->addChild(std::move(in));
  return scene;
}

}  // namespace assets::bonus
