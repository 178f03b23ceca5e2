#include "assets/bonus/bonus_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/bonus_targets.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

constexpr double kBackWidth = 2260;
constexpr double kBackHeight = 1700;

Path box(double x0, double y0, double x1, double y1) {
  Path p;
  p.rect(x0, y0, x1 - x0, y1 - y0);
  return p;
}

// A gentle skyline through the points, closed down to `bottom`.
Path hills(const std::vector<Vec2>& pts, double bottom) {
  Path p;
  p.moveTo(pts.front().x, bottom).lineTo(pts.front().x, pts.front().y);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[i + 1];
    const double mx = (a.x + b.x) / 2;
    p.cubicTo(mx, a.y, mx, b.y, b.x, b.y);
  }
  p.lineTo(pts.back().x, bottom);
  return p.close();
}

void addCloud(std::vector<DrawItem>& items, double cx, double cy, double s, Color c) {
  Path p;
  p.roundedRect(cx - 100 * s, cy - 22 * s, 200 * s, 44 * s, 22 * s);
  p.circle(cx - 40 * s, cy - 22 * s, 38 * s);
  p.circle(cx + 18 * s, cy - 38 * s, 48 * s);
  items.push_back(draw::solid(std::move(p), c));
}

void addBarn(std::vector<DrawItem>& items, double x, double ground, double s) {
  const double w = 150 * s, h = 90 * s;
  items.push_back(draw::solid(box(x - w / 2, ground - h, x + w / 2, ground), palette::kBarn));
  items.push_back(draw::solid(draw::polygon({{x - w / 2 - 10 * s, ground - h}, {x, ground - h - 60 * s}, {x + w / 2 + 10 * s, ground - h}}),
                              palette::kBarnDark));
  items.push_back(draw::solid(box(x - 22 * s, ground - 56 * s, x + 22 * s, ground), palette::kBarnDark));
  items.push_back(draw::line(x - 22 * s, ground - 56 * s, x + 22 * s, ground, palette::kCream.withAlpha(0.8), 4 * s));
  items.push_back(draw::line(x + 22 * s, ground - 56 * s, x - 22 * s, ground, palette::kCream.withAlpha(0.8), 4 * s));
  items.push_back(draw::solid(draw::roundRect(x + w / 2 + 40 * s, ground - 80 * s, 50 * s, 160 * s, 24 * s), palette::kTin));
  items.push_back(draw::solid(draw::circle(x + w / 2 + 40 * s, ground - 160 * s, 25 * s), palette::kTinDark));
}

engine::NodePtr sprite(const std::string& name) { return engine::makeSprite(name); }

engine::NodePtr sceneBase(int stage) {
  const Vec2 size = bonus::kSceneSize[stage - 1];
  const Vec2 aim = bonus::kAimStart[stage - 1];
  engine::NodePtr scene = sprite("mc_scene");
  scene->graphics.push_back(draw::solid(box(0, 0, size.x, size.y), palette::kClear));
  scene->x = -aim.x;
  scene->y = -aim.y;
  return scene;
}

// The far field and near grass of the farm scenes, from the horizon down to the scene's foot.
std::vector<DrawItem> farmGround(double width, double horizon, double bottom) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 6; ++i) {
    const double y0 = horizon + i * 34, y1 = y0 + 34;
    items.push_back(draw::solid(box(0, y0, width, y1), i % 2 == 0 ? palette::kFarmField : palette::kFarmFieldDark));
  }
  items.push_back(draw::gradient(box(0, horizon + 204, width, bottom), palette::kMeadow, palette::kMeadowDark));
  Path trees;
  // Every blob and tuft stays inside the scene: its bounds are what the pulse scales.
  for (double x = 40; x < width - 40; x += 70) trees.circle(x, horizon - 6 + 8 * std::sin(x * 0.02), 30 + 8 * std::sin(x * 0.05));
  items.push_back(draw::solid(std::move(trees), palette::kTreelineDark));
  for (double x = 60; x < width; x += 140) {
    art::addTuft(items, std::clamp(x + 40 * std::sin(x), 20.0, width - 20), horizon + 320 + std::fmod(x * 7.3, 520), 16,
                 palette::kMeadowDark);
  }
  return items;
}

// A fence of upright boards under a cap rail, posts between; what falls behind it is hidden.
std::vector<DrawItem> boardFence(double width, double cap, double foot) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(box(0, foot - 8, width, foot + 14), palette::kShadow));
  int seed = 0;
  for (double x = 0; x < width; x += 56) {
    art::addPlank(items, x + 2, cap + 18, std::min(width, x + 54), foot, seed++);
  }
  for (double x = 100; x < width; x += 400) {
    items.push_back(draw::solid(box(x - 18, cap - 14, x + 18, foot + 6), palette::kBoardDark));
    items.push_back(draw::solid(box(x - 14, cap - 14, x + 10, foot + 6), palette::kBoard));
  }
  items.push_back(draw::solid(box(0, cap, width, cap + 24), palette::kBoardDark));
  items.push_back(draw::solid(box(0, cap, width, cap + 16), palette::kBoardLight));
  items.push_back(draw::solid(box(0, cap + 24, width, cap + 34), palette::kBoardGap.withAlpha(0.5)));
  return items;
}

// A tall post with a small shelf on top, standing on the fence's foot.
void addShelfPost(std::vector<DrawItem>& items, double x, double top, double foot) {
  items.push_back(draw::solid(box(x - 20, top + 10, x + 20, foot + 6), palette::kBoardDark));
  items.push_back(draw::solid(box(x - 16, top + 10, x + 12, foot + 6), palette::kBoard));
  items.push_back(draw::solid(box(x - 36, top, x + 36, top + 14), palette::kBoardDark));
  items.push_back(draw::solid(box(x - 36, top, x + 36, top + 8), palette::kBoardLight));
}

// Stage 1: cans along a board fence, more on two shelf posts, bottles on a barrel and crates.
engine::NodePtr fenceScene() {
  constexpr double kCap = 1100, kFoot = 1400;
  const Vec2 size = bonus::kSceneSize[0];
  const Vec2 park{3060, 1000};
  engine::NodePtr scene = sceneBase(1);
  scene->addChild(draw::shape("ground", farmGround(size.x, 930, size.y)));
  std::vector<DrawItem> props;
  art::addHayBale(props, 420, 1760, 110);
  art::addHayBale(props, 2380, 1820, 130);
  art::addBarrel(props, 1060, 1860, 150, 200);
  art::addCrate(props, 1720, 1800, 120);
  art::addCrate(props, 1720, 1680, 120);
  art::addCrate(props, 2080, 1880, 130);
  for (double x : {300.0, 760.0, 1400.0, 1960.0, 2700.0}) art::addTuft(props, x, 1900 + std::fmod(x, 90), 22, palette::kMeadowDark);
  scene->addChild(draw::shape("props", std::move(props)));

  engine::NodePtr in = sprite("in1");
  const Color bands[] = {palette::kCanRed, palette::kCanBlue, palette::kCanGreen, palette::kCanYellow, palette::kCanRed, palette::kCanBlue};
  const Vec2 cans[] = {{820, kCap}, {980, kCap}, {1330, kCap}, {1560, kCap}, {1180, 900}, {1900, kCap}};
  for (int i = 0; i < 6; ++i) {
    CanDef can;
    can.name = "t" + std::to_string(i + 1);
    can.x = cans[i].x;
    can.y = cans[i].y;
    can.band = bands[i];
    can.park = park;
    can.lean = i % 2 == 0 ? 1 : -1;
    in->addChild(makeCan(can));
  }
  const Vec2 bottles[] = {{1060, 1660}, {1720, 1560}, {1450, 820}};
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear};
  for (int i = 0; i < 3; ++i) {
    BottleDef bottle;
    bottle.name = "b" + std::to_string(i + 1);
    bottle.x = bottles[i].x;
    bottle.y = bottles[i].y;
    bottle.colours = glasses[i];
    bottle.park = park;
    in->addChild(makeBottle(bottle));
  }
  scene->addChild(std::move(in));

  std::vector<DrawItem> fence = boardFence(size.x, kCap, kFoot);
  addShelfPost(fence, 1180, 900, kFoot);
  addShelfPost(fence, 1450, 820, kFoot);
  scene->addChild(draw::shape("fence", std::move(fence)));
  return scene;
}

// Stage 2: bottles tossed up from behind a dry-stone wall at the foot of the field.
engine::NodePtr tossScene() {
  constexpr double kWallTop = 1870;
  const Vec2 size = bonus::kSceneSize[1];
  engine::NodePtr scene = sceneBase(2);
  scene->addChild(draw::shape("ground", farmGround(size.x, 960, size.y)));
  std::vector<DrawItem> props;
  art::addHayBale(props, 600, 1420, 90);
  art::addHayBale(props, 2150, 1500, 100);
  art::addHayBale(props, 2330, 1470, 80);
  for (double x : {380.0, 1300.0, 1900.0, 2600.0}) art::addTuft(props, x, 1700 + std::fmod(x, 120), 20, palette::kMeadowDark);
  scene->addChild(draw::shape("props", std::move(props)));

  engine::ClipPtr mover = engine::makeClip("in1", frames::kTossMover);
  TossDef toss;
  toss.name = "b1";
  toss.x = 1000;
  toss.y = 2010;
  toss.rise = 1250;
  toss.drift = 140;
  mover->addChild(makeTossedBottle(toss));
  toss.name = "b2";
  toss.x = 1700;
  toss.drift = -140;
  mover->addChild(makeTossedBottle(toss));
  scene->addChild(std::move(mover));

  std::vector<DrawItem> wall;
  wall.push_back(draw::solid(box(0, kWallTop + 10, size.x, size.y), palette::kStoneDark));
  for (int row = 0; row < 5; ++row) {
    const double y = kWallTop + row * 56;
    for (double x = (row % 2) * -60; x < size.x; x += 120) {
      const double x0 = std::max(0.0, x + 4), x1 = std::min(size.x, x + 116);
      if (x1 <= x0) continue;
      const double y1 = std::min(size.y, y + 52);
      wall.push_back(draw::solid(draw::roundRect((x0 + x1) / 2, (y + y1) / 2, x1 - x0, y1 - y, 14),
                                 row == 0 ? palette::kStoneLight : palette::kStone));
    }
  }
  for (double x : {1000.0, 1700.0}) {
    wall.push_back(draw::solid(draw::polygon({{x - 26, kWallTop + 40}, {x, kWallTop + 12}, {x + 26, kWallTop + 40}}),
                               palette::kGoldLight.withAlpha(0.85)));
  }
  scene->addChild(draw::shape("wall", std::move(wall)));
  return scene;
}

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
    const double sag = y - 14 + 252 * t * (1 - t);
    items.push_back(draw::solid(draw::circle(x, sag + 10, 16), palette::kLampLight.withAlpha(0.25)));
    items.push_back(draw::solid(draw::circle(x, sag + 10, 7), palette::kLampLight));
  }
  return items;
}

// A table with a checked cloth, its top at `top`.
void addTable(std::vector<DrawItem>& items, double x0, double x1, double top, double legs, double s) {
  items.push_back(draw::solid(art::ellipse((x0 + x1) / 2, top + legs, (x1 - x0) * 0.55, 14 * s), palette::kShadow));
  for (double x : {x0 + 40 * s, x1 - 40 * s}) {
    items.push_back(draw::solid(box(x - 9 * s, top, x + 9 * s, top + legs), palette::kBoardDark));
  }
  const double drape = 60 * s;
  items.push_back(draw::solid(box(x0, top, x1, top + drape), palette::kClothLight));
  const double check = 30 * s;
  for (double x = x0; x < x1; x += check * 2) {
    items.push_back(draw::solid(box(x, top, std::min(x1, x + check), top + drape), palette::kCloth.withAlpha(0.75)));
  }
  items.push_back(draw::solid(box(x0, top + drape / 2 - 6 * s, x1, top + drape / 2 + 6 * s), palette::kCloth.withAlpha(0.5)));
  items.push_back(draw::solid(box(x0 - 6 * s, top - 6 * s, x1 + 6 * s, top + 4 * s), palette::kBoardLight));
}

// Stage 3: six bottles on two garden tables, an enamel plate standing behind each.
engine::NodePtr tableScene() {
  constexpr double kContainerY = 700;  // low enough that a bottle the game lifts to y -500 stays in the scene
  constexpr double kNear = 1000, kFar = 790;
  const Vec2 size = bonus::kSceneSize[2];
  engine::NodePtr scene = sceneBase(3);
  std::vector<DrawItem> ground;
  Path hedge;
  for (double x = 50; x <= size.x - 50; x += 60) hedge.circle(x, 700 + 10 * std::sin(x * 0.03), 46);
  hedge.rect(0, 700, size.x, 80);
  ground.push_back(draw::solid(std::move(hedge), palette::kDuskTrees));
  ground.push_back(draw::gradient(box(0, 760, size.x, size.y), palette::kDuskGroundLight, palette::kDuskGround));
  for (double x = 80; x < size.x; x += 170) art::addTuft(ground, x, 1200 + std::fmod(x * 3.7, 200), 14, palette::kDuskTrees);
  scene->addChild(draw::shape("garden", std::move(ground)));
  scene->addChild(draw::shape("lights", gardenLights(520, 1700, 560)));

  struct Station {
    double x, top, scale;
  };
  // By hole size: the plate that takes the biggest holes stands nearest.
  const Station stations[6] = {{790, kNear, 0.85}, {1010, kNear, 1.0},  {1240, kNear, 0.8},
                               {1450, kNear, 0.75}, {920, kFar, 0.6}, {1320, kFar, 0.55}};
  std::vector<DrawItem> tables;
  addTable(tables, 840, 1400, kFar, 90, 0.6);
  std::vector<DrawItem> nearTable;
  addTable(nearTable, 690, 1550, kNear, 200, 1.0);
  std::vector<DrawItem> easels;
  for (const Station& st : stations) {
    const double s = st.scale, cy = st.top - 95 * s;
    easels.push_back(draw::line(st.x - 30 * s, st.top, st.x - 8 * s, cy, palette::kBoardDark, 6 * s));
    easels.push_back(draw::line(st.x + 30 * s, st.top, st.x + 8 * s, cy, palette::kBoardDark, 6 * s));
  }
  scene->addChild(draw::shape("far_table", std::move(tables)));
  scene->addChild(draw::shape("near_table", std::move(nearTable)));
  scene->addChild(draw::shape("easels", std::move(easels)));

  engine::NodePtr in = sprite("mc_in");
  in->y = kContainerY;
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear};
  for (int i = 0; i < 6; ++i) {
    const Station& st = stations[i];
    engine::NodePtr plate = makePlate("t" + std::to_string(i + 1) + "a", 62 * st.scale);
    plate->x = st.x;
    plate->y = st.top - 95 * st.scale - kContainerY;
    in->addChild(std::move(plate));
  }
  for (int i = 0; i < 6; ++i) {
    const Station& st = stations[i];
    engine::NodePtr bottle = makeStandingBottle("t" + std::to_string(i + 1) + "b", st.scale, glasses[i % 3]);
    bottle->x = st.x;
    bottle->y = st.top - kContainerY;
    in->addChild(std::move(bottle));
  }
  scene->addChild(std::move(in));
  return scene;
}

// The valley of stage 4: it fills what the scope can show at any aim point, the rest is clear.
std::vector<DrawItem> valley() {
  constexpr double kRight = 2700, kBottom = 1700;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(box(0, 0, kRight, 560), palette::kFarmSkyTop, palette::kFarmSkyLow));
  addCloud(items, 600, 160, 1.2, palette::kCloud.withAlpha(0.9));
  addCloud(items, 1500, 110, 0.9, palette::kCloud.withAlpha(0.9));
  addCloud(items, 2200, 220, 1.0, palette::kCloud.withAlpha(0.9));
  items.push_back(draw::solid(hills({{0, 420}, {300, 300}, {620, 400}, {900, 260}, {1250, 380}, {1600, 280}, {1950, 400}, {2300, 300}, {kRight, 380}}, 700),
                              palette::kMountain));
  items.push_back(draw::solid(hills({{0, 520}, {400, 460}, {800, 520}, {1200, 470}, {1700, 530}, {2200, 470}, {kRight, 520}}, 800),
                              palette::kFarmHillFar));
  items.push_back(draw::gradient(box(0, 540, kRight, kBottom), palette::kFarmHill, palette::kMeadowDark));
  Path river;
  river.moveTo(0, 900).cubicTo(700, 820, 1300, 1020, 2000, 900).cubicTo(2300, 850, 2500, 880, kRight, 860);
  river.lineTo(kRight, 900).cubicTo(2500, 920, 2300, 890, 2000, 950).cubicTo(1300, 1080, 700, 870, 0, 950).close();
  items.push_back(draw::solid(std::move(river), palette::kSkyTop.withAlpha(0.8)));
  Path trees;
  for (double x = 30; x < kRight; x += 90) trees.circle(x, 560 + 6 * std::sin(x * 0.05), 26);
  items.push_back(draw::solid(std::move(trees), palette::kTreeline));
  for (double x = 100; x < kRight; x += 160) art::addTuft(items, x, 1150 + std::fmod(x * 5.1, 400), 18, palette::kMeadowDark);
  return items;
}

// Stage 4: cans and bottles on rocks, posts and a stump across the valley, far and small.
engine::NodePtr valleyScene() {
  const Vec2 park{3500, 2300};
  engine::NodePtr scene = sceneBase(4);
  scene->addChild(draw::shape("valley", valley()));
  struct Perch {
    double x, top;
    bool can;
    int kind;  // 0 rock, 1 post, 2 stump, 3 crate
  };
  const Perch perches[7] = {{760, 560, false, 0},  {1010, 930, true, 1},  {1260, 660, false, 0}, {1500, 1050, true, 2},
                            {1710, 780, false, 1}, {1860, 480, true, 0},  {1130, 1080, false, 3}};
  std::vector<DrawItem> perchItems;
  for (const Perch& p : perches) {
    switch (p.kind) {
      case 0:
        art::addRock(perchItems, p.x, p.top + 70, 120, 72);
        break;
      case 1:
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
  engine::NodePtr in = sprite("in1");
  const Color bands[] = {palette::kCanRed, palette::kCanYellow, palette::kCanBlue};
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear, glass::kGreen};
  int can = 0, bottle = 0;
  for (int i = 0; i < 7; ++i) {
    const Perch& p = perches[i];
    const std::string name = "t" + std::to_string(i + 1);
    if (p.can) {
      CanDef def;
      def.name = name;
      def.x = p.x;
      def.y = p.top;
      def.scale = 0.7;
      def.band = bands[can++ % 3];
      def.park = park;
      def.drop = 220;
      in->addChild(makeCan(def));
    } else {
      BottleDef def;
      def.name = name;
      def.x = p.x;
      def.y = p.top;
      def.scale = 0.6;
      def.colours = glasses[bottle++ % 4];
      def.park = park;
      in->addChild(makeBottle(def));
    }
  }
  scene->addChild(std::move(in));
  return scene;
}

}  // namespace

engine::NodePtr makeFarmBackdrop(bool dusk) {
  engine::NodePtr back = sprite("backpic");
  back->mouseEnabled = false;
  back->mouseChildren = false;
  std::vector<DrawItem> items;
  const Color top = dusk ? palette::kDuskTop : palette::kFarmSkyTop;
  const Color low = dusk ? palette::kDuskLow : palette::kFarmSkyLow;
  items.push_back(draw::gradient(box(0, 0, kBackWidth, 520), top, low));
  const Vec2 sun = dusk ? Vec2{1500, 470} : Vec2{1650, 200};
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 150), palette::kFarmSun.withAlpha(0.18)));
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 80), dusk ? palette::kDuskSun : palette::kFarmSun));
  if (!dusk) {
    addCloud(items, 360, 170, 1.1, palette::kCloud);
    addCloud(items, 980, 110, 0.8, palette::kCloud);
    addCloud(items, 1900, 300, 0.9, palette::kCloud);
  }
  items.push_back(draw::solid(hills({{0, 430}, {350, 380}, {800, 440}, {1200, 370}, {1700, 430}, {kBackWidth, 390}}, 700),
                              dusk ? palette::kDuskHillFar : palette::kFarmHillFar));
  if (!dusk) addBarn(items, 1250, 470, 1.0);
  items.push_back(draw::solid(hills({{0, 500}, {500, 470}, {1000, 510}, {1600, 480}, {kBackWidth, 505}}, 700),
                              dusk ? palette::kDuskHill : palette::kFarmHill));
  items.push_back(draw::gradient(box(0, 520, kBackWidth, kBackHeight), dusk ? palette::kDuskGroundLight : palette::kFarmField,
                                 dusk ? palette::kDuskGround : palette::kFarmFieldDark));
  // Furrows widen toward the viewer, so the far fields read as flat ground.
  for (double y = 530, step = 14; y < kBackHeight; y += step * 2, step *= 1.18) {
    items.push_back(draw::solid(box(0, y, kBackWidth, std::min(kBackHeight, y + step)), palette::kBoardDark.withAlpha(dusk ? 0.12 : 0.07)));
  }
  back->addChild(draw::shape("farm", std::move(items)));
  return back;
}

engine::NodePtr makeScopeBackdrop() {
  engine::NodePtr back = sprite("backpic");
  back->mouseEnabled = false;
  back->mouseChildren = false;
  back->addChild(draw::shape("dark", {draw::solid(box(0, 0, 2200, 1300), palette::kScopeDark)}));
  return back;
}

engine::NodePtr makeBonusScene(int stage) {
  switch (stage) {
    case 1:
      return fenceScene();
    case 2:
      return tossScene();
    case 3:
      return tableScene();
    default:
      return valleyScene();
  }
}

engine::NodePtr makeScopeMask() {
  engine::NodePtr scope = sprite("player2");
  scope->x = layout::kScopeCrosshair.x;
  scope->y = layout::kScopeCrosshair.y;
  scope->mouseEnabled = false;
  scope->mouseChildren = false;
  scope->addChild(draw::shape("glass", {draw::solid(draw::circle(0, 0, bonus::kScopeRadius), palette::kWhite)}));
  return scope;
}

engine::NodePtr makeScopeRim() {
  const double r = bonus::kScopeRadius;
  const Vec2 c = layout::kScopeCrosshair;
  engine::NodePtr rim = sprite("scope_rim");
  rim->mouseEnabled = false;
  rim->mouseChildren = false;
  std::vector<DrawItem> items;
  Path housing = box(0, 0, layout::kScreenWidth, layout::kScreenHeight);
  housing.circle(c.x, c.y, r);
  items.push_back(draw::band(std::move(housing), palette::kScopeDark));
  items.push_back(draw::band(draw::ring(c.x, c.y, r + 22, r - 2), palette::kScopeBezel));
  items.push_back(draw::band(draw::ring(c.x, c.y, r + 8, r - 2), palette::kScopeBezelLight));
  items.push_back(draw::band(draw::ring(c.x, c.y, r, r - 26), palette::kScopeDark.withAlpha(0.35)));
  items.push_back(draw::band(draw::ring(c.x, c.y, r, r - 10), palette::kScopeDark.withAlpha(0.45)));
  rim->addChild(draw::shape("housing", std::move(items)));
  return rim;
}

engine::NodePtr makeScopeReticle() {
  const double r = bonus::kScopeRadius;
  engine::NodePtr reticle = sprite("scope_reticle");
  reticle->x = layout::kScopeCrosshair.x;
  reticle->y = layout::kScopeCrosshair.y;
  reticle->mouseEnabled = false;
  reticle->mouseChildren = false;
  const Color ink = palette::kInk.withAlpha(0.85);
  std::vector<DrawItem> items;
  for (int i = 0; i < 4; ++i) {
    const double cx = std::cos(i * engine::kPi / 2), cy = std::sin(i * engine::kPi / 2);
    items.push_back(draw::line(cx * 24, cy * 24, cx * (r - 4), cy * (r - 4), ink, 2.5));
    items.push_back(draw::line(cx * 150, cy * 150, cx * (r - 4), cy * (r - 4), ink, 7));
    for (int k = 1; k <= 4; ++k) items.push_back(draw::solid(draw::circle(cx * 30 * k, cy * 30 * k, 3), ink));
  }
  items.push_back(draw::solid(draw::circle(0, 0, 3.5), palette::kRed));
  reticle->addChild(draw::shape("lines", std::move(items)));
  return reticle;
}

}  // namespace assets
