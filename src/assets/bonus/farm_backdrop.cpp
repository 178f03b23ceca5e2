/*
 * Paints the farm view behind the bonus range, by day or at dusk. Its layers go back to front:
 * sky, sun, clouds, far hills, barn, near hills, field. The picture is added first, then the
 * margins that carry it past its edges, then the furrows over both. `dusk` picks the colours,
 * moves the sun and leaves out the clouds and the barn. The margins repeat the picture's heights
 * and colours, so a change to one must be made in the other.
 */
#include "assets/bonus/bonus_scenes.h"

#include <algorithm>
#include <vector>

#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/scene_parts.h"
#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"

namespace assets {
namespace {

using bonus::addCloud;
using bonus::box;
using bonus::hills;
using engine::Color;
using engine::DrawItem;
using engine::Vec2;

constexpr double kBackWidth = 2260;
constexpr double kBackHeight = 1700;

// `x` is the middle of the barn alone and `ground` the y of its foot. At scale 1 the roof peaks
// 150 above the ground, and the round tower on the right reaches 185.
void addBarn(std::vector<DrawItem>& items, double x, double ground, double s) {
  const double w = 150 * s, h = 90 * s;
  items.push_back(draw::solid(box(x - w / 2, ground - h, x + w / 2, ground), palette::kBarn));
  items.push_back(draw::solid(
      draw::polygon({{x - w / 2 - 10 * s, ground - h}, {x, ground - h - 60 * s}, {x + w / 2 + 10 * s, ground - h}}),
      palette::kBarnDark));
  items.push_back(draw::solid(box(x - 22 * s, ground - 56 * s, x + 22 * s, ground), palette::kBarnDark));
  items.push_back(draw::line(x - 22 * s, ground - 56 * s, x + 22 * s, ground, palette::kCream.withAlpha(0.8), 4 * s));
  items.push_back(draw::line(x + 22 * s, ground - 56 * s, x - 22 * s, ground, palette::kCream.withAlpha(0.8), 4 * s));
  items.push_back(
      draw::solid(draw::roundRect(x + w / 2 + 40 * s, ground - 80 * s, 50 * s, 160 * s, 24 * s), palette::kTin));
  items.push_back(draw::solid(draw::circle(x + w / 2 + 40 * s, ground - 160 * s, 25 * s), palette::kTinDark));
}

}  // namespace

engine::NodePtr makeFarmBackdrop(bool dusk) {
  engine::NodePtr back = draw::untouchable(names::kBackdrop);
  std::vector<DrawItem> items;
  const Color top = dusk ? palette::kDuskTop : palette::kFarmSkyTop;
  const Color low = dusk ? palette::kDuskLow : palette::kFarmSkyLow;
  items.push_back(draw::gradient(box(0, 0, kBackWidth, 520), top, low));
  // The dusk sun is meant to be half hidden: its disc tops out at y 390, and the far ridge,
  // painted later, crosses it near 411, so a thin cap shows.
  const Vec2 sun = dusk ? Vec2{1500, 470} : Vec2{1650, 200};
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 150), palette::kFarmSun.withAlpha(0.18)));
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 80), dusk ? palette::kDuskSun : palette::kFarmSun));
  if (!dusk) {
    addCloud(items, 360, 170, 1.1, palette::kCloud);
    addCloud(items, 980, 110, 0.8, palette::kCloud);
    addCloud(items, 1900, 300, 0.9, palette::kCloud);
  }
  items.push_back(
      draw::solid(hills({{0, 430}, {350, 380}, {800, 440}, {1200, 370}, {1700, 430}, {kBackWidth, 390}}, 700),
                  dusk ? palette::kDuskHillFar : palette::kFarmHillFar));
  // Painted between the two ridges. Its foot at 470 rests on the face of the far hill, above the
  // near crest, which passes at about 500 there.
  if (!dusk) addBarn(items, 1250, 470, 1.0);
  items.push_back(draw::solid(hills({{0, 500}, {500, 470}, {1000, 510}, {1600, 480}, {kBackWidth, 505}}, 700),
                              dusk ? palette::kDuskHill : palette::kFarmHill));
  // Starts at 520, just under the lowest near crest at 510, and covers the hills' fill below that.
  // A crest lowered past 520 would be cut off flat.
  items.push_back(draw::gradient(box(0, 520, kBackWidth, kBackHeight),
                                 dusk ? palette::kDuskGroundLight : palette::kFarmField,
                                 dusk ? palette::kDuskGround : palette::kFarmFieldDark));
  back->addChild(draw::shape("farm", std::move(items)));
  // The sky and the fields on past the backdrop's sides, for wide windows, and the sky above it
  // for tall ones.
  const double w = kBackWidth, r = bleed::kReach, t = bleed::kTuck;
  std::vector<DrawItem> wide;
  wide.push_back(draw::gradient(bleed::sides(0, w, 0, 520), top, low));
  wide.push_back(draw::solid(bleed::above(0, w, 0), top));
  // The skyline must meet the picture's own: this piece ends at height 430, where the picture's
  // far ridge begins, and the right one starts at 390, where it ends. `hills` leaves its points
  // level, so the joins show no kink.
  wide.push_back(draw::solid(hills({{-r, 410}, {-120, 440}, {t, 430}}, 700),
                             dusk ? palette::kDuskHillFar : palette::kFarmHillFar));
  wide.push_back(draw::solid(hills({{w - t, 390}, {w + 120, 420}, {w + r, 400}}, 700),
                             dusk ? palette::kDuskHillFar : palette::kFarmHillFar));
  wide.push_back(
      draw::solid(hills({{-r, 490}, {-110, 510}, {t, 500}}, 700), dusk ? palette::kDuskHill : palette::kFarmHill));
  wide.push_back(draw::solid(hills({{w - t, 505}, {w + 130, 486}, {w + r, 500}}, 700),
                             dusk ? palette::kDuskHill : palette::kFarmHill));
  wide.push_back(draw::gradient(bleed::sides(0, w, 520, kBackHeight),
                                dusk ? palette::kDuskGroundLight : palette::kFarmField,
                                dusk ? palette::kDuskGround : palette::kFarmFieldDark));
  back->addChild(bleed::shape("wide", std::move(wide)));
  // Furrows widen toward the viewer, so the far fields read as flat ground. They run on
  // through the margins in one piece each: translucent pieces would show their seams there.
  std::vector<DrawItem> furrows;
  // `y` moves on by the old step before the step grows, so a gap is as tall as the strip above it:
  // 530 to 544, then 558 to about 574.5. The last strip is cut at the backdrop's foot.
  for (double y = 530, step = 14; y < kBackHeight; y += step * 2, step *= 1.18) {
    furrows.push_back(draw::solid(box(-r, y, w + r, std::min(kBackHeight, y + step)),
                                  palette::kBoardDark.withAlpha(dusk ? 0.12 : 0.07)));
  }
  back->addChild(bleed::shape("furrows", std::move(furrows)));
  return back;
}

}  // namespace assets
