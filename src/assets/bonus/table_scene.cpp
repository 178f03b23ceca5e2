/*
 * Builds stage 3, a garden at dusk with bottles and plates on two tables. One list of stations
 * places the easels, plates and bottles, so a station moves as a unit, though the tables have
 * their own coordinates and must be kept under it. Children join from back to front: garden,
 * lights, far table, near table, easels, then the container with the targets, and the margins
 * last. Nothing here is animated.
 */
#include "assets/bonus/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/bonus_scenes.h"
#include "assets/bonus/bonus_targets.h"
#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"

namespace assets::bonus {
namespace {

using engine::DrawItem;
using engine::Path;
using engine::Vec2;

// The string of lamps over the garden of stage 3.
std::vector<DrawItem> gardenLights(double x0, double x1, double y) {
  std::vector<DrawItem> items;
  for (double x : {x0, x1}) {
    items.push_back(draw::solid(box(x - 7, y - 20, x + 7, 800), palette::kLampPost));
  }
  Path wire;
  wire.moveTo(x0, y - 14).cubicTo(x0 + (x1 - x0) * 0.3, y + 70, x0 + (x1 - x0) * 0.7, y + 70, x1, y - 14);
  items.push_back(engine::stroked(std::move(wire), palette::kLampPost, 3));
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0;
    const double x = x0 + (x1 - x0) * t;
    // This is the wire's own curve: its ends lie at y - 14 and both control points 84 lower, which
    // gives 3 x 84 x t(1 - t). Halfway it hangs 63 below the ends. Changing the wire's control
    // heights means changing 252 too, or the lamps leave the wire.
    const double sag = y - 14 + 252 * t * (1 - t);
    items.push_back(draw::solid(draw::circle(x, sag + 10, 16), palette::kLampLight.withAlpha(0.25)));
    items.push_back(draw::solid(draw::circle(x, sag + 10, 7), palette::kLampLight));
  }
  return items;
}

// A table with a checked cloth, its top at `top`.
void addTable(std::vector<DrawItem>& items, double x0, double x1, double top, double legs, double s) {
  items.push_back(draw::solid(art::ellipse((x0 + x1) / 2, top + legs, (x1 - x0) * 0.55, 14 * s), palette::kShadow));
  // The legs run from the table top down, and the cloth painted after them hides their upper part.
  for (double x : {x0 + 40 * s, x1 - 40 * s}) {
    items.push_back(draw::solid(box(x - 9 * s, top, x + 9 * s, top + legs), palette::kBoardDark));
  }
  const double drape = 60 * s;
  items.push_back(draw::solid(box(x0, top, x1, top + drape), palette::kClothLight));
  const double check = 30 * s;
  // Checks and gaps are equally wide, and the last check is cut at the table's end: on the near
  // table it starts at 1530 and stops at 1550 instead of 1560.
  for (double x = x0; x < x1; x += check * 2) {
    items.push_back(draw::solid(box(x, top, std::min(x1, x + check), top + drape), palette::kCloth.withAlpha(0.75)));
  }
  items.push_back(
      draw::solid(box(x0, top + drape / 2 - 6 * s, x1, top + drape / 2 + 6 * s), palette::kCloth.withAlpha(0.5)));
  items.push_back(draw::solid(box(x0 - 6 * s, top - 6 * s, x1 + 6 * s, top + 4 * s), palette::kBoardLight));
}

}  // namespace

engine::NodePtr makeTableScene() {
  constexpr double kContainerY = 700;  // low enough that a bottle the game lifts to y -500 stays in the scene
  constexpr double kNear = 1000, kFar = 790;
  const Vec2 size = bonus::kSceneSize[2];
  engine::NodePtr scene = sceneBase(3);
  std::vector<DrawItem> ground;
  Path hedge;
  // Circles of radius 46 set 60 apart overlap into one hedge. Starting at 50 keeps the first
  // within the scene's left edge, and the loop's end does the same on the right.
  for (double x = 50; x <= size.x - 50; x += 60) hedge.circle(x, 700 + 10 * std::sin(x * 0.03), 46);
  hedge.rect(0, 700, size.x, 80);
  ground.push_back(draw::solid(std::move(hedge), palette::kDuskTrees));
  // Starts 20 above the hedge's foot at 780, so the ground covers the lower edge and no gap shows.
  ground.push_back(draw::gradient(box(0, 760, size.x, size.y), palette::kDuskGroundLight, palette::kDuskGround));
  for (double x = 80; x < size.x; x += 170)
    art::addTuft(ground, x, 1200 + std::fmod(x * 3.7, 200), 14, palette::kDuskTrees);
  std::vector<DrawItem> wide;
  Path wideHedge;
  for (double x : bleed::beyond(50, 60, 0, size.x)) wideHedge.circle(x, 700 + 10 * std::sin(x * 0.03), 46);
  bleed::addSides(wideHedge, 0, size.x, 700, 780);
  wide.push_back(draw::solid(std::move(wideHedge), palette::kDuskTrees));
  wide.push_back(draw::gradient(bleed::sides(0, size.x, 760, size.y), palette::kDuskGroundLight, palette::kDuskGround));
  wide.push_back(draw::solid(bleed::below(0, size.x, size.y), palette::kDuskGround));
  scene->addChild(draw::shape("garden", std::move(ground)));
  scene->addChild(draw::shape("lights", gardenLights(520, 1700, 560)));

  struct Station {
    // `top` is the y of the table top the station stands on, in scene coordinates; `scale` sizes
    // the bottle, the plate and its easel together.
    double x, top, scale;
  };
  // By hole size: the plate that takes the biggest holes stands nearest.
  const Station stations[6] = {{790, kNear, 0.85},  {1010, kNear, 1.0}, {1240, kNear, 0.8},
                               {1450, kNear, 0.75}, {920, kFar, 0.6},   {1320, kFar, 0.55}};
  std::vector<DrawItem> tables;
  addTable(tables, 840, 1400, kFar, 90, 0.6);
  std::vector<DrawItem> nearTable;
  addTable(nearTable, 690, 1550, kNear, 200, 1.0);
  std::vector<DrawItem> easels;
  for (const Station& st : stations) {
    // `cy` is the plate's centre. With a radius of 62 and a centre 95 up, both times the scale,
    // the plate's lower rim clears the table by 33 times the scale. The plates below use the same
    // 95, so change both together.
    const double s = st.scale, cy = st.top - 95 * s;
    easels.push_back(draw::line(st.x - 30 * s, st.top, st.x - 8 * s, cy, palette::kBoardDark, 6 * s));
    easels.push_back(draw::line(st.x + 30 * s, st.top, st.x + 8 * s, cy, palette::kBoardDark, 6 * s));
  }
  scene->addChild(draw::shape("far_table", std::move(tables)));
  scene->addChild(draw::shape("near_table", std::move(nearTable)));
  // Added after the tables, as the easels stand on them, and before the plates, which hide the
  // upper ends of the legs.
  scene->addChild(draw::shape("easels", std::move(easels)));

  engine::NodePtr in = engine::makeSprite(names::kSceneInner);
  in->y = kContainerY;
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear};
  for (std::size_t i = 0; i < std::size(stations); ++i) {
    const Station& st = stations[i];
    engine::NodePtr plate = makePlate(std::string(names::kPlates[i]), 62 * st.scale);
    plate->x = st.x;
    // Scene height turned into the container's: the first station's plate, at 919.25 in the scene,
    // gets y 219.25 here.
    plate->y = st.top - 95 * st.scale - kContainerY;
    in->addChild(std::move(plate));
  }
  // A second loop, so that the bottles lie over the plates; at scale 1 the bottle's top, 120 up,
  // passes the plate's centre at 95 and covers its middle.
  for (std::size_t i = 0; i < std::size(stations); ++i) {
    const Station& st = stations[i];
    engine::NodePtr bottle = makeStandingBottle(std::string(names::kStandingBottles[i]), st.scale, glasses[i % 3]);
    bottle->x = st.x;
    bottle->y = st.top - kContainerY;
    in->addChild(std::move(bottle));
  }
  scene->addChild(std::move(in));
  scene->addChild(bleed::shape("wide", std::move(wide)));
  return scene;
}

}  // namespace assets::bonus
