/*
 * Puts together stage 1, the board fence with its cans and bottles. Depth comes from the order in
 * which children join the scene: ground, props, targets, then the fence, so a can knocked off the
 * rail drops behind the boards. The bottles on the barrel and crates share the targets' container,
 * but they stand below the fence's foot, so it doesn't cover them. The side margins are gathered
 * apart and added last.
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

using engine::Color;
using engine::DrawItem;
using engine::Vec2;

// The fence on past the scene's sides, for wide windows.
std::vector<DrawItem> boardFenceBleed(double width, double cap, double foot) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(bleed::sides(0, width, foot - 8, foot + 14), palette::kShadow));
  int seed = 7;
  // Carries on the scene's 56-unit board spacing, so the rhythm doesn't break at the edge; a
  // different step here would leave an odd gap or overlap.
  for (double x : bleed::beyond(0, 56, 0, width)) art::addPlank(items, x + 2, cap + 18, x + 54, foot, seed++);
  items.push_back(draw::solid(bleed::sides(0, width, cap, cap + 24), palette::kBoardDark));
  items.push_back(draw::solid(bleed::sides(0, width, cap, cap + 16), palette::kBoardLight));
  // The closing 0 replaces the usual tuck under the scene's edge: where two half-clear strips
  // overlapped, a darker seam would show.
  items.push_back(
      draw::solid(bleed::sides(0, width, cap + 24, cap + 34, bleed::kReach, 0), palette::kBoardGap.withAlpha(0.5)));
  return items;
}

// A fence of upright boards under a cap rail, posts between; what falls behind it is hidden.
std::vector<DrawItem> boardFence(double width, double cap, double foot) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(box(0, foot - 8, width, foot + 14), palette::kShadow));
  int seed = 0;
  for (double x = 0; x < width; x += 56) {
    // Boards start 18 below the cap, and the rail painted later covers 24, so their top ends stay
    // hidden. The 4-unit gap between boards comes from the inset of 2 on either side.
    art::addPlank(items, x + 2, cap + 18, std::min(width, x + 54), foot, seed++);
  }
  for (double x = 100; x < width; x += 400) {
    // The lighter face is set off centre on the dark one, leaving 4 of edge on the left and 8 on
    // the right, which reads as shade.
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
  // `top` is the surface targets stand on. The pole starts 10 below it and the shelf, 14 thick and
  // painted later, hides the pole's head.
  items.push_back(draw::solid(box(x - 20, top + 10, x + 20, foot + 6), palette::kBoardDark));
  items.push_back(draw::solid(box(x - 16, top + 10, x + 12, foot + 6), palette::kBoard));
  items.push_back(draw::solid(box(x - 36, top, x + 36, top + 14), palette::kBoardDark));
  items.push_back(draw::solid(box(x - 36, top, x + 36, top + 8), palette::kBoardLight));
}

}  // namespace

engine::NodePtr makeFenceScene() {
  // The opening view's crosshair rides along the cans on the cap rail, and the shelves stand
  // clear of the top bar's plates.
  constexpr double kCap = 1240, kFoot = 1540, kShelf1 = 1040, kShelf2 = 960;
  const Vec2 size = bonus::kSceneSize[0];
  // The targets' container stays at the scene's origin, so this point holds in both spaces.
  const Vec2 park{3060, 1000};
  engine::NodePtr scene = sceneBase(1);
  std::vector<DrawItem> wide = farmGroundBleed(size.x, 930, size.y);
  for (DrawItem& item : boardFenceBleed(size.x, kCap, kFoot)) wide.push_back(std::move(item));
  scene->addChild(draw::shape("ground", farmGround(size.x, 930, size.y)));
  std::vector<DrawItem> props;
  art::addHayBale(props, 420, 1900, 110);
  art::addHayBale(props, 2380, 1960, 130);
  art::addBarrel(props, 1060, 2000, 150, 200);
  art::addCrate(props, 1720, 1940, 120);
  art::addCrate(props, 1720, 1820, 120);
  art::addCrate(props, 2080, 2020, 130);
  for (double x : {300.0, 760.0, 1400.0, 1960.0, 2700.0})
    art::addTuft(props, x, 2040 + std::fmod(x, 90), 22, palette::kMeadowDark);
  scene->addChild(draw::shape("props", std::move(props)));

  engine::NodePtr in = engine::makeSprite(names::kBonusTargets);
  const Color bands[] = {palette::kCanRed,    palette::kCanBlue, palette::kCanGreen,
                         palette::kCanYellow, palette::kCanRed,  palette::kCanBlue};
  // Matched by index with `bands` and the target names, so the lists must keep the same order. The
  // can at x 1180 stands on the first shelf post, and moving either means moving the other. A can
  // from the rail starts to fade about 214 down, near y 1454, while the boards reach to 1540.
  const Vec2 cans[] = {{820, kCap}, {980, kCap}, {1330, kCap}, {1560, kCap}, {1180, kShelf1}, {1900, kCap}};
  for (std::size_t i = 0; i < std::size(cans); ++i) {
    CanDef can{.name = std::string(names::kNumberedTargets[i]),
               .x = cans[i].x,
               .y = cans[i].y,
               .band = bands[i],
               .park = park,
               .lean = i % 2 == 0 ? 1.0 : -1.0};
    in->addChild(makeCan(can));
  }
  // These heights are the tops of what was drawn above: the barrel on 2000 is 200 tall, giving
  // 1800, and the upper crate on 1820 is 120 tall, giving 1700.
  const Vec2 bottles[] = {{1060, 1800}, {1720, 1700}, {1450, kShelf2}};
  const GlassColours glasses[] = {glass::kGreen, glass::kBrown, glass::kClear};
  for (std::size_t i = 0; i < std::size(bottles); ++i) {
    BottleDef bottle{.name = std::string(names::kBottles[i]),
                     .x = bottles[i].x,
                     .y = bottles[i].y,
                     .colours = glasses[i],
                     .park = park};
    in->addChild(makeBottle(bottle));
  }
  scene->addChild(std::move(in));

  std::vector<DrawItem> fence = boardFence(size.x, kCap, kFoot);
  addShelfPost(fence, 1180, kShelf1, kFoot);
  addShelfPost(fence, 1450, kShelf2, kFoot);
  scene->addChild(draw::shape("fence", std::move(fence)));
  scene->addChild(bleed::shape("wide", std::move(wide)));
  return scene;
}

}  // namespace assets::bonus
