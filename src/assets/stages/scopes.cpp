/*
 * Builds the two round views of a stage out of plain shapes. The spotting inset is a magnified
 * copy of the target clipped to a circle, with a separate rim to lie over it. The rifle scope is
 * likewise split into a bare circle for the mask and a reticle. The pieces share only the layout
 * constants for centres and radii, so an opening and the ring around it stay aligned as long as
 * both read the same constant.
 */
#include "assets/stages/scopes.h"

#include <vector>

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/marked_target.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/stage_layout.h"

namespace assets::stages {
namespace {

using engine::DrawItem;
using engine::Path;
using engine::Vec2;

// The share of the inset's radius that the scoring part fills.
constexpr double kSpotterFill = 0.9;

}  // namespace

// A scene point p lands on screen at kSpotter + (p - focus) * scale, so the focus sits at the
// inset's centre while the children keep their scene coordinates.
engine::NodePtr makeSpottingScope(const StageArt& stage) {
  MarkedTargetDef target = targetDef(stage);
  const Vec2 mark = goldMarkOffset(target);
  // On a gold-mark stage the mark is what scores, so the inset looks at it.
  const Vec2 focus = stage.goldOnly ? Vec2{target.x + mark.x, target.y + mark.y} : Vec2{target.x, target.y};
  // On a gold-mark stage three mark radii count as the shown part, so the mark itself fills 0.9 /
  // 3 = 0.3 of the inset's radius.
  const double shown = stage.goldOnly ? goldMarkRadius(target) * 3 : target.radius;
  const double scale = kSpotterFill * place::kSpotterRadius / shown;
  // The inset's radius in scene units, since the children are drawn before scaling. A target of
  // radius 120 gives 120 / 0.9, about 133.
  const double reach = place::kSpotterRadius / scale;

  engine::NodePtr view = draw::untouchable(names::kScopeView);
  view->scaleX = view->scaleY = scale;
  view->x = place::kSpotter.x - focus.x * scale;
  view->y = place::kSpotter.y - focus.y * scale;
  const engine::Color ground = categoryArt(stage.category).insetGround;
  // Two percent wider than the mask, so the clipped edge always falls on painted ground.
  view->addChild(draw::shape("ground", {draw::solid(draw::circle(focus.x, focus.y, reach * 1.02), ground),
                                        draw::solid(draw::circle(focus.x, focus.y, reach * 1.02), palette::kShadow)}));
  target.name = "target";
  view->addChild(makeMarkedTarget(target));
  // Drawn round the focus in scene units and added as a child, so the view's own scale brings it
  // to exactly kSpotterRadius on screen.
  engine::NodePtr mask =
      draw::shape("scope2mask", {draw::solid(draw::circle(focus.x, focus.y, reach), palette::kWhite)});
  view->addChild(mask);
  view->setMask(mask);
  return view;
}

// Everything is drawn round (0, 0), and the node stands at the inset's centre. The first ring
// reaches 8 inward over the inset's edge, and the shadow is offset 4 down and painted before the
// metal that covers most of it.
engine::NodePtr makeSpottingScopeFrame() {
  const double r = place::kSpotterRadius, rim = place::kSpotterRim;
  engine::NodePtr frame = draw::untouchable("scope2frame", place::kSpotter);
  std::vector<DrawItem> items;
  items.push_back(draw::band(draw::ring(0, 0, r + 1, r - 8), palette::kInk.withAlpha(0.3)));
  items.push_back(draw::band(draw::ring(0, 4, r + rim + 2, r), palette::kShadow));
  items.push_back(draw::band(draw::ring(0, 0, r + rim, r), palette::kGunmetal));
  Path shine;
  shine.arc(0, 0, r + rim * 0.5, 200, 290);
  items.push_back(engine::stroked(std::move(shine), palette::kGunmetalLight, rim * 0.35));
  // The tag sits on the rim, inside its circle, so the rifle scope's dark surround leaves it be.
  const double tagY = r - 12;
  items.push_back(draw::solid(draw::roundRect(0, tagY, 136, 30, 15), palette::kGunmetal));
  frame->addChild(draw::shape("rim", std::move(items)));
  LabelDef tag{.name = "tag", .text = "SPOTTER", .y = tagY, .size = 21, .color = palette::kSteelLight};
  frame->addChild(makeLabel(tag));
  return frame;
}

engine::NodePtr makeRifleScope() {
  engine::NodePtr scope = draw::untouchable(names::kCrosshair, layout::kScopeCrosshair);
  // As a mask only its shape counts; clear, it shows nothing before the mask is set.
  scope->graphics.push_back(draw::solid(draw::circle(0, 0, place::kScopeRadius), palette::kClear));
  return scope;
}

// The node stands on the crosshair, so the screen's left and top edges are at -c.x and -c.y in its
// coordinates, and (0, 0) is the aiming point.
engine::NodePtr makeScopeReticle() {
  const double r = place::kScopeRadius;
  const Vec2 c = layout::kScopeCrosshair;
  engine::NodePtr reticle = draw::untouchable("reticle1", c);

  std::vector<DrawItem> items;
  Path surround;
  surround.rect(-c.x - 40, -c.y - 40, layout::kScreenWidth + 80, layout::kScreenHeight + 80);
  surround.circle(0, 0, r);
  surround.circle(place::kSpotter.x - c.x, place::kSpotter.y - c.y, place::kSpotterRadius + place::kSpotterRim);
  // Opaque, as the bleed beside it is: a translucent surround would show where the two meet.
  items.push_back(draw::band(std::move(surround), palette::kScopeBlack));
  // These two rings overlap in the outer 10 units, where their opacities combine to 1 - 0.78 *
  // 0.6, about 0.53, so the view darkens in two steps towards the rim.
  items.push_back(draw::band(draw::ring(0, 0, r, r - 26), palette::kScopeBlack.withAlpha(0.22)));
  items.push_back(draw::band(draw::ring(0, 0, r, r - 10), palette::kScopeBlack.withAlpha(0.4)));
  items.push_back(draw::band(draw::ring(0, 0, r + 16, r), palette::kGunmetal));
  Path shine;
  shine.arc(0, 0, r + 8, 205, 265);
  items.push_back(engine::stroked(std::move(shine), palette::kGunmetalLight, 5));

  const engine::Color ink = palette::kScopeBlack;
  constexpr double kPost = 110;  // where the heavy posts give way to the fine lines
  // One arm per pass: right, left, down, up. The dots stand at 22, 44, 66 and 88; the strict
  // comparison leaves out 110, where the post begins.
  for (int i = 0; i < 4; ++i) {
    const double dx = i == 0 ? 1 : i == 1 ? -1 : 0, dy = i == 2 ? 1 : i == 3 ? -1 : 0;
    items.push_back(draw::line(dx * (r - 4), dy * (r - 4), dx * kPost, dy * kPost, ink, 8));
    items.push_back(draw::line(dx * kPost, dy * kPost, 0, 0, ink, 1.6));
    for (double d = 22; d < kPost; d += 22) items.push_back(draw::solid(draw::circle(dx * d, dy * d, 2.6), ink));
  }
  items.push_back(draw::solid(draw::circle(0, 0, 2.4), palette::kRed));
  reticle->addChild(draw::shape("view", std::move(items)));
  engine::Path around =
      bleed::sides(-c.x - 40, layout::kScreenWidth - c.x + 40, -c.y - 40, layout::kScreenHeight - c.y + 40);
  // The surround ends 40 beyond the screen and these strips start at 38, so they overlap by 2 and
  // no seam shows.
  around.rect(-c.x - bleed::kReach, -c.y - bleed::kTopReach, layout::kScreenWidth + 2 * bleed::kReach,
              bleed::kTopReach - 38);
  around.rect(-c.x - bleed::kReach, layout::kScreenHeight - c.y + 38, layout::kScreenWidth + 2 * bleed::kReach,
              bleed::kTopReach - 38);
  reticle->addChild(bleed::shape("wide", {draw::solid(std::move(around), palette::kScopeBlack)}));
  return reticle;
}

}  // namespace assets::stages
