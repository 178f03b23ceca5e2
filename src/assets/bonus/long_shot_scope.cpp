/*
 * Makes the four layers of the telescopic sight: a dark backdrop, a round mask, the housing around
 * the view and the reticle over it. The mask, housing and reticle share one radius and one centre,
 * so they stay lined up when either changes. The mask and reticle are drawn around their own
 * origin and placed at that centre, while the housing is drawn in screen coordinates.
 */
#include "assets/bonus/bonus_scenes.h"

#include <cmath>
#include <vector>

#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/scene_parts.h"
#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"

namespace assets {

using bonus::box;
using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

engine::NodePtr makeScopeBackdrop() {
  engine::NodePtr back = engine::makeSprite(names::kBackdrop);
  back->mouseEnabled = false;
  back->mouseChildren = false;
  back->addChild(draw::shape("dark", {draw::solid(box(0, 0, 2200, 1300), palette::kScopeDark)}));
  return back;
}

engine::NodePtr makeScopeMask() {
  engine::NodePtr scope = draw::untouchable(names::kCrosshair, layout::kScopeCrosshair);
  scope->addChild(draw::shape("glass", {draw::solid(draw::circle(0, 0, bonus::kScopeRadius), palette::kWhite)}));
  return scope;
}

engine::NodePtr makeScopeRim() {
  const double r = bonus::kScopeRadius;
  const Vec2 c = layout::kScopeCrosshair;
  engine::NodePtr rim = engine::makeSprite("scope_rim");
  rim->mouseEnabled = false;
  rim->mouseChildren = false;
  std::vector<DrawItem> items;
  // The screen's box and the circle go into one path and are filled as a band, which leaves the
  // round view open in the middle.
  Path housing = box(0, 0, layout::kScreenWidth, layout::kScreenHeight);
  housing.circle(c.x, c.y, r);
  items.push_back(draw::band(std::move(housing), palette::kScopeDark));
  items.push_back(draw::band(draw::ring(c.x, c.y, r + 22, r - 2), palette::kScopeBezel));
  items.push_back(draw::band(draw::ring(c.x, c.y, r + 8, r - 2), palette::kScopeBezelLight));
  // Two see-through rings darken the glass toward its edge. The outer 10 units lie under both,
  // about 64 percent dark (1 - 0.65 x 0.55), and the next 16 under the first alone.
  items.push_back(draw::band(draw::ring(c.x, c.y, r, r - 26), palette::kScopeDark.withAlpha(0.35)));
  items.push_back(draw::band(draw::ring(c.x, c.y, r, r - 10), palette::kScopeDark.withAlpha(0.45)));
  rim->addChild(draw::shape("housing", std::move(items)));
  // The strips beside, above and below the screen lap over its edge by `kTuck`, so no gap opens
  // between them and the housing.
  engine::Path around = bleed::sides(0, layout::kScreenWidth, 0, layout::kScreenHeight);
  around.rect(-bleed::kReach, -bleed::kTopReach, layout::kScreenWidth + 2 * bleed::kReach,
              bleed::kTopReach + bleed::kTuck);
  around.rect(-bleed::kReach, layout::kScreenHeight - bleed::kTuck, layout::kScreenWidth + 2 * bleed::kReach,
              bleed::kTopReach + bleed::kTuck);
  rim->addChild(bleed::shape("wide", {draw::solid(std::move(around), palette::kScopeDark)}));
  return rim;
}

engine::NodePtr makeScopeReticle() {
  const double r = bonus::kScopeRadius;
  engine::NodePtr reticle = draw::untouchable("scope_reticle", layout::kScopeCrosshair);
  const Color ink = palette::kInk.withAlpha(0.85);
  std::vector<DrawItem> items;
  for (int i = 0; i < 4; ++i) {
    const double cx = std::cos(i * engine::kPi / 2), cy = std::sin(i * engine::kPi / 2);
    // A thin line starts 24 from the centre, leaving the red dot clear, and a thick one takes over
    // at 150. The four marks at 30, 60, 90 and 120 fit between the two.
    items.push_back(draw::line(cx * 24, cy * 24, cx * (r - 4), cy * (r - 4), ink, 2.5));
    items.push_back(draw::line(cx * 150, cy * 150, cx * (r - 4), cy * (r - 4), ink, 7));
    for (int k = 1; k <= 4; ++k) items.push_back(draw::solid(draw::circle(cx * 30 * k, cy * 30 * k, 3), ink));
  }
  items.push_back(draw::solid(draw::circle(0, 0, 3.5), palette::kRed));
  reticle->addChild(draw::shape("lines", std::move(items)));
  return reticle;
}

}  // namespace assets
