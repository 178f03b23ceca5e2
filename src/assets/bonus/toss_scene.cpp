/*
 * Builds the toss scene: farm ground, hay bales and tufts, a clip with two tossed bottles, and a
 * stone wall in front of them. The order in which children are added gives the depth, and the wall
 * has to follow the clip to hide bottles that are below its top. The wall is drawn twice, once
 * within the scene and once past its sides, from the same row and stone measures.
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

engine::NodePtr makeTossScene() {
  constexpr double kWallTop = 1870;
  const Vec2 size = bonus::kSceneSize[1];
  engine::NodePtr scene = sceneBase(2);
  std::vector<DrawItem> wide = farmGroundBleed(size.x, 960, size.y);
  wide.push_back(draw::solid(bleed::sides(0, size.x, kWallTop + 10, size.y), palette::kStoneDark));
  for (int row = 0; row < 5; ++row) {
    const double y = kWallTop + row * 56, y1 = std::min(size.y, y + 52);
    for (double x : bleed::beyond((row % 2) * -60, 120, 0, size.x)) {
      // Centre x + 60 and width 112 give the same x + 4 to x + 116 span as the stones of the wall
      // below, so both parts share their joints.
      wide.push_back(draw::solid(draw::roundRect(x + 60, (y + y1) / 2, 112, y1 - y, 14),
                                 row == 0 ? palette::kStoneLight : palette::kStone));
    }
  }
  scene->addChild(draw::shape("ground", farmGround(size.x, 960, size.y)));
  std::vector<DrawItem> props;
  art::addHayBale(props, 600, 1420, 90);
  art::addHayBale(props, 2150, 1500, 100);
  art::addHayBale(props, 2330, 1470, 80);
  for (double x : {380.0, 1300.0, 1900.0, 2600.0})
    art::addTuft(props, x, 1700 + std::fmod(x, 120), 20, palette::kMeadowDark);
  scene->addChild(draw::shape("props", std::move(props)));

  engine::ClipPtr mover = engine::makeClip(names::kBonusTargets, frames::kTossMover);
  // The start at y = 2010 is 140 below the wall's top at 1870, so the bottle begins behind the
  // wall.
  TossDef toss{.name = std::string(names::kBottles[0]), .x = 1000, .y = 2010, .rise = 1250, .drift = 140};
  mover->addChild(makeTossedBottle(toss));
  // The same definition is reused, so y and rise carry over to the second bottle; the drift
  // changes sign.
  toss.name = names::kBottles[1];
  toss.x = 1700;
  toss.drift = -140;
  mover->addChild(makeTossedBottle(toss));
  scene->addChild(std::move(mover));

  std::vector<DrawItem> wall;
  // This dark backing shows through the gaps, 8 between stones and 4 between rows, as the joints.
  wall.push_back(draw::solid(box(0, kWallTop + 10, size.x, size.y), palette::kStoneDark));
  for (int row = 0; row < 5; ++row) {
    const double y = kWallTop + row * 56;
    for (double x = (row % 2) * -60; x < size.x; x += 120) {
      // Odd rows start at -60 to shift the joints by half a stone. Their first stone would span
      // -56 to 56 and is cut to 0 to 56.
      const double x0 = std::max(0.0, x + 4), x1 = std::min(size.x, x + 116);
      // A stone whose cut leaves no width is skipped.
      if (x1 <= x0) continue;
      const double y1 = std::min(size.y, y + 52);
      wall.push_back(draw::solid(draw::roundRect((x0 + x1) / 2, (y + y1) / 2, x1 - x0, y1 - y, 14),
                                 row == 0 ? palette::kStoneLight : palette::kStone));
    }
  }
  // The gold marks share their x with the two tosses above; move them together.
  for (double x : {1000.0, 1700.0}) {
    wall.push_back(draw::solid(draw::polygon({{x - 26, kWallTop + 40}, {x, kWallTop + 12}, {x + 26, kWallTop + 40}}),
                               palette::kGoldLight.withAlpha(0.85)));
  }
  scene->addChild(draw::shape("wall", std::move(wall)));
  scene->addChild(bleed::shape("wide", std::move(wide)));
  return scene;
}

}  // namespace assets::bonus
