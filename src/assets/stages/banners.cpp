#include "assets/stages/banners.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/kit/banner.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/icon.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/stage_end.h"
#include "assets/stages/stage_layout.h"
#include "engine/clip.h"

namespace assets::stages {
namespace {

using engine::DrawItem;

// Both cards stand in the left column, between the top bar and the joystick: the target, the
// crosshair (the scope's middle on the long range) and the top bar stay in view, so a shot
// fired before the clock starts is a shot the player sees.
constexpr double kStartWidth = 420, kStartHeight = 220;
constexpr double kHowToWidth = 440, kHowToHeight = 264;

// The dark disc is a tenth larger and 2 lower than the ring, so it shows as a shadow and rim. The
// ring's inner edge meets the light centre at half the radius.
std::vector<DrawItem> goldMarkIcon(double cx, double cy, double r) {
  return {draw::solid(draw::circle(cx, cy + 2, r * 1.1), palette::kGoldDark),
          draw::band(draw::ring(cx, cy, r, r * 0.5), palette::kGold),
          draw::solid(draw::circle(cx, cy, r * 0.5), palette::kGoldLight)};
}

void addGoldHint(engine::Node& banner) {
  LabelDef hint{.name = "goldHint", .text = "Aim for the gold mark", .y = -2, .size = 22, .color = palette::kGoldLight};
  const double w = textWidth(hint.text, hint.size);
  const double iconX = -(w + 40) / 2 + 13;
  banner.addChild(draw::shape("markIcon", goldMarkIcon(iconX, hint.y, 13)));
  hint.x = iconX + 27 + w / 2;
  addShadowedLabel(banner, hint, palette::kNavyDeep, 2);
}

// One line of the how-to card: its number in a disc, then the words.
void addStep(engine::Node& banner, int step, double y, const std::string& text) {
  const double x = -kHowToWidth / 2 + 34;
  banner.addChild(draw::shape("disc" + std::to_string(step), {draw::solid(draw::circle(x, y, 15), palette::kGold)}));
  banner.addChild(makeLabel({.name = "number" + std::to_string(step),
                             .text = std::to_string(step),
                             .x = x,
                             .y = y,
                             .width = 28,
                             .size = 21,
                             .color = palette::kInk}));
  banner.addChild(makeLabel({.name = "step" + std::to_string(step),
                             .text = text,
                             .x = x + 26,
                             .y = y,
                             .size = 21,
                             .color = palette::kWhite,
                             .align = engine::TextAlign::Left}));
}

// Nothing of a card shows around the result panel: once the panel is due its parts give way,
// while the card itself keeps the place the rules move it to.
engine::NodePtr makeGiveWay() {
  engine::ClipPtr watch = draw::everyTick("giveWay");
  watch->mouseEnabled = false;
  watch->setPose([shown = true](engine::Clip& clip, int) mutable {
    engine::Node* banner = clip.parent();
    const engine::Node* root = banner ? banner->parent() : nullptr;
    if (!root || shown == !resultPanelDue(*root)) return;
    shown = !shown;
    for (const engine::NodePtr& c : banner->children()) {
      if (c.get() != &clip) c->visible = shown;
    }
  });
  return watch;
}

// Rings round the real joystick and fire button while the card is up, so the card points at
// the controls themselves; they take no input, the controls under them keep theirs.
engine::NodePtr makeControlMarks() {
  engine::NodePtr marks = engine::makeSprite("controlMarks");
  const engine::Vec2 origin = place::kHowToBanner;
  struct Mark {
    engine::Vec2 at;
    double radius;
    const char* word;
    engine::Vec2 from;  // where the arrow leaves the card
  };
  // Only the stick gets an arrow: one to the fire button would cross the target.
  const Mark list[2] = {{layout::kJoystick, layout::kJoystickBaseRadius + 14, "1 AIM", {-60, kHowToHeight / 2}},
                        {layout::kFireButton, layout::kFireButtonRadius + 16, "2 FIRE", {}}};
  std::vector<DrawItem> items;
  for (const Mark& m : list) {
    const engine::Vec2 c{m.at.x - origin.x, m.at.y - origin.y};
    items.push_back(draw::outline(draw::circle(c.x, c.y, m.radius), palette::kGoldLight, 6));
    items.push_back(draw::outline(draw::circle(c.x, c.y, m.radius + 9), palette::kGold.withAlpha(0.45), 4));
    if (m.from.x == 0 && m.from.y == 0) continue;
    // The arrow runs from the card's edge to the ring's nearest side.
    const engine::Vec2 d{c.x - m.from.x, c.y - m.from.y};
    const double len = std::hypot(d.x, d.y);
    const engine::Vec2 u{d.x / len, d.y / len};
    const engine::Vec2 tip{c.x - u.x * (m.radius + 16), c.y - u.y * (m.radius + 16)};
    const engine::Vec2 tail{m.from.x + u.x * 8, m.from.y + u.y * 8};
    items.push_back(draw::line(tail.x, tail.y, tip.x, tip.y, palette::kGoldLight, 6));
    const engine::Vec2 n{-u.y, u.x};
    items.push_back(draw::solid(draw::polygon({{tip.x + u.x * 16, tip.y + u.y * 16},
                                               {tip.x - u.x * 6 + n.x * 14, tip.y - u.y * 6 + n.y * 14},
                                               {tip.x - u.x * 6 - n.x * 14, tip.y - u.y * 6 - n.y * 14}}),
                                palette::kGoldLight));
  }
  marks->addChild(draw::shape("rings", std::move(items)));
  for (const Mark& m : list) {
    LabelDef word{.name = m.word,
                  .x = m.at.x - origin.x,
                  .y = m.at.y - origin.y - m.radius - 30,
                  .size = 24,
                  .color = palette::kGoldLight};
    addOutlinedLabel(*marks, word, palette::kNavyDeep, 3);
  }
  draw::takeNoInput(*marks);
  marks->mouseChildren = false;
  return marks;
}

}  // namespace

engine::NodePtr makeStartBanner(const StageArt& stage) {
  const std::string title = stageTitle(stage);
  PanelDef card{.name = "card",
                .title = title,
                .width = kStartWidth,
                .height = kStartHeight,
                .headerHeight = 54,
                .titleSize = std::min(26.0, (kStartWidth - 40) / textWidth(title, 1))};
  if (stage.goldOnly) {
    card.header = palette::kGoldDark;
    card.headerLip = palette::kBronzeDark;
  }
  engine::ClipPtr banner = makeBanner(names::kTimeBanner, place::kStartBanner, card);

  LabelDef rules{.name = "rules",
                 .text = "10 SHOTS \u00b7 15 SECONDS",
                 .y = stage.goldOnly ? -38.0 : -26.0,
                 .size = 21,
                 .color = palette::kMuted};
  banner->addChild(makeLabel(rules));
  if (stage.goldOnly) addGoldHint(*banner);

  banner->addChild(makeButton({.name = names::kStartButton,
                               .label = "TAP TO START THE CLOCK",
                               .y = 56,
                               .width = kStartWidth - 24,
                               .height = 88,
                               .radius = 28,
                               .labelSize = 24,
                               .style = buttons::kGreen}));
  banner->addChild(makeGiveWay());
  return banner;
}

engine::NodePtr makeHowToBanner() {
  PanelDef card{
      .name = "card", .width = kHowToWidth, .height = kHowToHeight, .headerHeight = 0, .body = palette::kNavy};
  engine::ClipPtr banner = makeBanner(names::kHowToBanner, place::kHowToBanner, card);

  LabelDef title{
      .name = "howTitle", .text = "HOW TO PLAY", .y = -kHowToHeight / 2 + 28, .size = 26, .color = palette::kGoldLight};
  banner->addChild(makeLabel(title));
  addStep(*banner, 1, -64, "HOLD THE JOYSTICK TO AIM");
  addStep(*banner, 2, -28, "TAP FIRE TO SHOOT");
  addStep(*banner, 3, 8, "10 SHOTS, BULL SCORES 10");
  banner->addChild(makeControlMarks());

  ButtonDef ok{.name = names::kHowToButton,
               .label = "GOT IT",
               .y = kHowToHeight / 2 - 54,
               .width = 240,
               .height = 88,
               .radius = 28,
               .labelSize = 28,
               .style = buttons::kOrange,
               .icon = Icon::Check};
  banner->addChild(makeButton(ok));
  banner->addChild(makeGiveWay());
  return banner;
}

}  // namespace assets::stages
