/*
 * Builds the bottle-tossing scene: farm ground, hay bales and tufts at the back, then two tossed
 * bottles, then a stone wall that hides the bottles while they are down. That cover depends on the
 * order in which the children are added, so the mover must follow the props and come before the
 * wall. Art for beyond the scene's edges gathers in its own list and goes in last, with the wall's
 * row height and stone spacing so that the courses run on outside it.
 */
#include "assets/bonus/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/bonus_scenes.h"
#include "assets/bonus/bonus_targets.h"
#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"

namespace assets::bonus {

using engine::DrawItem;
using engine::Vec2;

namespace {

// The wall's top shows at the foot of the view the stage opens on, and the tosses hang at the
// crosshair of that view: scene point (667, 506) plus the aim start (675, 700).
constexpr double kWallTop = 1360;
// A course is 52 units of stone plus a 4 unit joint, where the dark backing shows through.
constexpr double kStoneRow = 56;
constexpr Vec2 kOpeningAim{667 + 675, 506 + 700};

}  // namespace

engine::NodePtr makeTossScene() {
  const Vec2 size = bonus::kSceneSize[1];
  engine::NodePtr scene = sceneBase(2);
  std::vector<DrawItem> wide = farmGroundBleed(size.x, 960, size.y);
  wide.push_back(draw::solid(bleed::sides(0, size.x, kWallTop + 10, size.y), palette::kStoneDark));
  wide.push_back(draw::solid(bleed::below(0, size.x, size.y), palette::kStoneDark));
  // Rounding up lets a cut course fill the foot: 100 units of wall would give 2 rows, the second
  // starting at 56 and clamped to 44 tall. The last row still starts above size.y, so its height
  // stays positive.
  const int rows = static_cast<int>(std::ceil((size.y - kWallTop) / kStoneRow));
  for (int row = 0; row < rows; ++row) {
    const double y = kWallTop + row * kStoneRow, y1 = std::min(size.y, y + 52);
    for (double x : bleed::beyond((row % 2) * -60, 120, 0, size.x)) {
      wide.push_back(draw::solid(draw::roundRect(x + 60, (y + y1) / 2, 112, y1 - y, 14),
                                 row == 0 ? palette::kStoneLight : palette::kStone));
    }
  }
  scene->addChild(draw::shape("ground", farmGround(size.x, 960, size.y)));
  std::vector<DrawItem> props;
  art::addHayBale(props, 600, kWallTop + 20, 90);
  art::addHayBale(props, 2150, kWallTop + 30, 100);
  art::addHayBale(props, 2330, kWallTop + 10, 80);
  for (double x : {380.0, 1300.0, 1900.0, 2600.0})
    art::addTuft(props, x, kWallTop - 40 + std::fmod(x, 60), 20, palette::kMeadowDark);
  scene->addChild(draw::shape("props", std::move(props)));

  engine::ClipPtr mover = engine::makeClip(names::kBonusTargets, frames::kTossMover);
  // Each rests far below every aim's crosshair, pops up over the wall on one side of the opening
  // view's crosshair and drops behind it on the other, the two from opposite sides.
  constexpr double kPopUp = kWallTop - 10, kSpread = 210;
  // These come to x 1132 and 1552 at y 1350, which is 10 units above the wall's top and 144 below
  // the first bottle's peak at 1206.
  const Vec2 left{kOpeningAim.x - kSpread, kPopUp}, right{kOpeningAim.x + kSpread, kPopUp};
  mover->addChild(makeTossedBottle({.name = std::string(names::kBottles[0]),
                                    .rest = {1000, 2010},
                                    .from = left,
                                    .top = kOpeningAim,
                                    .to = right,
                                    .scale = 1.3}));
  mover->addChild(makeTossedBottle({.name = std::string(names::kBottles[1]),
                                    .rest = {1700, 2010},
                                    .from = right,
                                    .top = {kOpeningAim.x, kOpeningAim.y - 20},
                                    .to = left,
                                    .scale = 1.3}));
  scene->addChild(std::move(mover));

  std::vector<DrawItem> wall;
  wall.push_back(draw::solid(box(0, kWallTop + 10, size.x, size.y), palette::kStoneDark));
  for (int row = 0; row < rows; ++row) {
    const double y = kWallTop + row * kStoneRow;
    // Odd rows start half a stone to the left so that the joints are staggered. Their first stone
    // would span -56 to 56 and is cut to 0 to 56; one left without width is skipped.
    for (double x = (row % 2) * -60; x < size.x; x += 120) {
      const double x0 = std::max(0.0, x + 4), x1 = std::min(size.x, x + 116);
      if (x1 <= x0) continue;
      const double y1 = std::min(size.y, y + 52);
      wall.push_back(draw::solid(draw::roundRect((x0 + x1) / 2, (y + y1) / 2, x1 - x0, y1 - y, 14),
                                 row == 0 ? palette::kStoneLight : palette::kStone));
    }
  }
  // Gold arrowheads on the wall point up at the two places where the bottles appear and drop.
  for (double x : {left.x, right.x}) {
    wall.push_back(draw::solid(draw::polygon({{x - 26, kWallTop + 40}, {x, kWallTop + 12}, {x + 26, kWallTop + 40}}),
                               palette::kGoldLight.withAlpha(0.85)));
  }
  scene->addChild(draw::shape("wall", std::move(wall)));
  scene->addChild(bleed::shape("wide", std::move(wide)));
  return scene;
}

}  // namespace assets::bonus
