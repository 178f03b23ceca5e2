#include "assets/kit/panel.h"

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/clip.h"

namespace assets {
namespace {

constexpr double kRim = 6;

}  // namespace

// Measured from the panel's centre: the default height 480 and band 84 give -240 + 84 = -156.
double panelContentTop(const PanelDef& def) { return -def.height / 2 + def.headerHeight; }

engine::NodePtr makePanel(const PanelDef& def) {
  engine::NodePtr panel = engine::makeSprite(def.name);
  panel->x = def.x;
  panel->y = def.y;

  const double w = def.width, h = def.height, r = def.radius;
  if (def.veilAt) {
    // The veil takes the taps over the screen; what dims is one piece with the margins around
    // it, since two translucent pieces would show their seam.
    const double left = -def.veilAt->x, top = -def.veilAt->y;
    engine::Path veil;
    veil.rect(left, top, layout::kScreenWidth, layout::kScreenHeight);
    panel->addChild(draw::shape("veil", {draw::solid(std::move(veil), palette::kClear)}));
    // Above and below it reaches just the tallest window's margin and no further: a panel hidden
    // below the screen (the profile at y 1400) must not dim the foot of that margin.
    constexpr double kAbove = engine::kTopMargin - 1;
    engine::Path dim;
    dim.rect(left - bleed::kReach, top - kAbove, layout::kScreenWidth + 2 * bleed::kReach,
             layout::kScreenHeight + 2 * kAbove);
    panel->addChild(bleed::shape("dim", {draw::solid(std::move(dim), palette::kNavyDeep.withAlpha(0.55))}));
  }
  std::vector<engine::DrawItem> items;
  const engine::Path outer = draw::roundRect(0, 0, w + kRim * 2, h + kRim * 2, r + kRim);
  draw::addShadow(items, outer, 14, 1.3);
  items.push_back(draw::solid(outer, palette::kNavyDeep));
  items.push_back(draw::gradient(draw::roundRect(0, 0, w, h, r), palette::kPanelLight, def.body));
  if (def.headerHeight > 0) {
    const double top = -h / 2;
    const double hh = def.headerHeight;
    items.push_back(draw::solid(draw::topRoundRect(0, top + hh / 2 + 3, w, hh, r), def.headerLip));
    items.push_back(draw::solid(draw::topRoundRect(0, top + hh / 2 - 1, w, hh - 2, r), def.header));
    items.push_back(
        draw::solid(draw::topRoundRect(0, top + hh * 0.22, w - 16, hh * 0.3, r - 8), palette::kWhite.withAlpha(0.14)));
  }
  panel->addChild(draw::shape("card", std::move(items)));

  if (def.headerHeight > 0 && !def.title.empty()) {
    // The title's box stays inside the card, so the card alone sets the panel's bounds.
    LabelDef title{.name = "title",
                   .text = def.title,
                   .y = -h / 2 + def.headerHeight / 2,
                   .width = std::min(textWidth(def.title, def.titleSize) * 1.25 + def.titleSize, def.width - 24),
                   .size = def.titleSize};
    addShadowedLabel(*panel, title, def.headerLip, 3);
  }
  return panel;
}

namespace {

// Positions are compared exactly, so a panel still on its way to its shown place doesn't count as
// up.
bool modalPanelUp(const engine::Node& root) {
  for (const engine::NodePtr& c : root.children()) {
    if (c->name == names::kOptionsPanel && c->x == layout::kOptionsShownX) return true;
    const bool lowPanel = c->name == names::kProfilePanel || c->name.starts_with(names::kInfoPanel);
    if (lowPanel && c->y == layout::kPanelShownY) return true;
  }
  return false;
}

}  // namespace

engine::NodePtr makePanelWatch() {
  engine::ClipPtr watch = draw::everyTick("panelWatch");
  watch->mouseEnabled = false;
  watch->setPose([](engine::Clip& clip, int) {
    // The watch must be a direct child of the title, and the title a sibling of the panels;
    // without both parents it does nothing.
    engine::Node* title = clip.parent();
    const engine::Node* root = title ? title->parent() : nullptr;
    if (!root) return;
    const double alpha = modalPanelUp(*root) ? 0 : 1;
    if (title->alpha != alpha) title->alpha = alpha;
  });
  return watch;
}

}  // namespace assets
