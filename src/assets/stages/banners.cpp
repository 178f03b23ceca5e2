/*
 * Builds the two cards shown as a stage opens: one names the stage and holds the button that
 * starts the clock, the other explains the controls. Each function fills in a PanelDef, has
 * makeBanner turn it into a clip, then adds labels, pictures and a button as children. Positions
 * inside a card are measured from its centre with y growing downwards, and children added later
 * draw over earlier ones. The how-to card also draws marks outside its own edges, round the real
 * controls, so it depends on where the card and those controls stand on the screen.
 */
#include "assets/stages/banners.h"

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
#include "assets/stages/stage_layout.h"
#include "engine/clip.h"

namespace assets::stages {
namespace {

using engine::DrawItem;

constexpr double kStartWidth = 660, kStartHeight = 270;
constexpr double kHowToWidth = 740, kHowToHeight = 330;
constexpr double kStepY = -42;

// The dark disc is a tenth larger and 2 lower than the ring, so it shows as a shadow and rim. The
// ring's inner edge meets the light centre at half the radius.
std::vector<DrawItem> goldMarkIcon(double cx, double cy, double r) {
  return {draw::solid(draw::circle(cx, cy + 2, r * 1.1), palette::kGoldDark),
          draw::band(draw::ring(cx, cy, r, r * 0.5), palette::kGold),
          draw::solid(draw::circle(cx, cy, r * 0.5), palette::kGoldLight)};
}

void addHint(engine::Node& banner, const StageArt& stage) {
  constexpr double kY = 4;
  if (stage.goldOnly) {
    LabelDef hint{.text = "Aim for the gold mark", .y = kY, .size = 28, .color = palette::kGoldLight};
    const double w = textWidth(hint.text, hint.size);
    // Centres icon and text as one group: 44 is the icon's 30 plus a gap of 14. With a text 300
    // wide the icon's centre is at -172 + 15 = -157 and the text's at -157 + 29 + 150 = 22, so the
    // group runs from -172 to 172. A new icon size must change the 44, 15 and 29 together.
    const double iconX = -(w + 44) / 2 + 15;
    banner.addChild(draw::shape("markIcon", goldMarkIcon(iconX, hint.y, 15)));
    hint.x = iconX + 29 + w / 2;
    addShadowedLabel(banner, hint, palette::kNavyDeep, 2);
    return;
  }
  const LabelDef hint{.text = "Rings score 7 to 10, the bull 10", .y = kY, .size = 24, .color = palette::kCream};
  addShadowedLabel(banner, hint, palette::kNavyDeep, 2);
}

// One step of the how-to card: a small picture over two lines of text.
void addStep(engine::Node& banner, int step, double x, std::vector<DrawItem> picture, const std::string& text) {
  // The well must be added before the picture, or it would cover it. The well is drawn at its
  // place on the card, while the picture is drawn round its own origin and then moved there, so
  // the picture functions need not know their position.
  std::vector<DrawItem> well = {draw::solid(draw::circle(x, kStepY - 6, 44), palette::kNavyDeep.withAlpha(0.7))};
  banner.addChild(draw::shape("well" + std::to_string(step), std::move(well)));
  engine::NodePtr art = draw::shape("step" + std::to_string(step), std::move(picture));
  art->x = x;
  art->y = kStepY - 6;
  banner.addChild(std::move(art));
  LabelDef number{.text = std::to_string(step),
                  .x = x - 38,
                  .y = kStepY - 42,
                  .width = 28,
                  .size = 18,
                  .color = palette::kGoldLight};
  banner.addChild(makeLabel(number));
  LabelDef label{
      .text = text, .x = x, .y = kStepY + 66, .width = 220, .height = 46, .size = 17, .color = palette::kWhite};
  banner.addChild(makeLabel(label));
}

// Rings round the real joystick and fire button while the card is up, so the card points at
// the controls themselves; they take no input, the controls under them keep theirs.
engine::NodePtr makeControlMarks() {
  engine::NodePtr marks = engine::makeSprite("controlMarks");
  // Controls are given in screen coordinates and the marks are children of the card, so the card's
  // position is subtracted. The marks line up only while the card stands at kHowToBanner,
  // unscaled.
  const engine::Vec2 origin = place::kHowToBanner;
  struct Mark {
    engine::Vec2 at;
    double radius;
    const char* word;
    engine::Vec2 from;  // where the arrow leaves the card
  };
  // Both arrows leave from the card's bottom edge, 250 to either side of its middle. The added 14
  // and 16 keep the rings clear of the controls they surround.
  const Mark list[2] = {{layout::kJoystick, layout::kJoystickBaseRadius + 14, "1 AIM", {-250, kHowToHeight / 2}},
                        {layout::kFireButton, layout::kFireButtonRadius + 16, "2 FIRE", {250, kHowToHeight / 2}}};
  std::vector<DrawItem> items;
  for (const Mark& m : list) {
    const engine::Vec2 c{m.at.x - origin.x, m.at.y - origin.y};
    items.push_back(draw::outline(draw::circle(c.x, c.y, m.radius), palette::kGoldLight, 6));
    items.push_back(draw::outline(draw::circle(c.x, c.y, m.radius + 9), palette::kGold.withAlpha(0.45), 4));
    // The arrow runs from the card's edge to the ring's nearest side.
    const engine::Vec2 d{c.x - m.from.x, c.y - m.from.y};
    const double len = std::hypot(d.x, d.y);
    // Unit vector from the card towards the control. It needs a nonzero length, so a control's
    // centre must never coincide with the arrow's start.
    const engine::Vec2 u{d.x / len, d.y / len};
    // The shaft stops 16 short of the ring and the head's point reaches 16 further, so the arrow
    // ends exactly on the ring's radius.
    const engine::Vec2 tip{c.x - u.x * (m.radius + 16), c.y - u.y * (m.radius + 16)};
    const engine::Vec2 tail{m.from.x + u.x * 8, m.from.y + u.y * 8};
    items.push_back(draw::line(tail.x, tail.y, tip.x, tip.y, palette::kGoldLight, 6));
    // The direction turned by a quarter, used to spread the arrowhead's base 14 to each side. The
    // base lies 6 behind the shaft's end, so the two overlap without a gap.
    const engine::Vec2 n{-u.y, u.x};
    items.push_back(draw::solid(draw::polygon({{tip.x + u.x * 16, tip.y + u.y * 16},
                                               {tip.x - u.x * 6 + n.x * 14, tip.y - u.y * 6 + n.y * 14},
                                               {tip.x - u.x * 6 - n.x * 14, tip.y - u.y * 6 - n.y * 14}}),
                                palette::kGoldLight));
  }
  marks->addChild(draw::shape("rings", std::move(items)));
  for (const Mark& m : list) {
    LabelDef word{.text = m.word,
                  .x = m.at.x - origin.x,
                  .y = m.at.y - origin.y - m.radius - 30,
                  .size = 22,
                  .color = palette::kGoldLight};
    addOutlinedLabel(*marks, word, palette::kNavyDeep, 3);
  }
  draw::takeNoInput(*marks);
  marks->mouseChildren = false;
  return marks;
}

// The knob is set 8 right and 6 up, a distance of 10, to show the stick being pushed. With radius
// 15 it reaches 25 from the centre and stays inside the ring's inner edge at 27.
std::vector<DrawItem> stickPicture() {
  return {draw::solid(draw::circle(0, 0, 30), palette::kNavyDeep.withAlpha(0.6)),
          draw::band(draw::ring(0, 0, 30, 27), palette::kWhite.withAlpha(0.6)),
          draw::solid(draw::circle(8, -6, 15), palette::kSilver),
          draw::solid(draw::circle(8, -6, 6), palette::kOrange)};
}

std::vector<DrawItem> firePicture() {
  std::vector<DrawItem> items = {draw::solid(draw::circle(0, 3, 28), palette::kRedDark),
                                 draw::solid(draw::circle(0, 0, 28), palette::kRed)};
  for (DrawItem& i : iconItems(Icon::Target, 0, 0, 30, palette::kWhite)) items.push_back(std::move(i));
  return items;
}

// Three rounds at x -14, 0 and 14. Each case spans y -7 to 19 and each tip -17 to -5, so they
// overlap by 2 and no gap shows between them.
std::vector<DrawItem> roundsPicture() {
  std::vector<DrawItem> items;
  for (int i = 0; i < 3; ++i) {
    const double x = -14 + i * 14;
    items.push_back(draw::solid(draw::roundRect(x, 6, 10, 26, 3), palette::kGold));
    items.push_back(draw::solid(draw::roundRect(x, -11, 10, 12, 5), palette::kBronze));
  }
  return items;
}

}  // namespace

engine::NodePtr makeStartBanner(const StageArt& stage) {
  PanelDef card{.name = "card",
                .title = stageTitle(stage),
                .width = kStartWidth,
                .height = kStartHeight,
                .headerHeight = 70,
                .titleSize = 30};
  // The header colours must be set before makeBanner receives the card.
  if (stage.goldOnly) {
    card.header = palette::kGoldDark;
    card.headerLip = palette::kBronzeDark;
  }
  engine::ClipPtr banner = makeBanner(names::kTimeBanner, place::kStartBanner, card);

  LabelDef rules{.text = "10 SHOTS \u00b7 15 SECONDS ON THE CLOCK", .y = -38, .size = 19, .color = palette::kMuted};
  banner->addChild(makeLabel(rules));
  addHint(*banner, stage);

  banner->addChild(
      makeStartButton({.label = "TAP TO START THE CLOCK", .y = 78, .width = 560, .height = 86, .radius = 30}));
  return banner;
}

engine::NodePtr makeHowToBanner() {
  PanelDef card{
      .name = "card", .width = kHowToWidth, .height = kHowToHeight, .headerHeight = 0, .body = palette::kNavy};
  engine::ClipPtr banner = makeBanner(names::kHowToBanner, place::kHowToBanner, card);

  // The panel has no header here, so the title is a plain label, at -165 + 34 = -131.
  LabelDef title{.text = "HOW TO PLAY", .y = -kHowToHeight / 2 + 34, .size = 26, .color = palette::kGoldLight};
  banner->addChild(makeLabel(title));
  addStep(*banner, 1, -235, stickPicture(), "HOLD THE JOYSTICK\nTO AIM");
  addStep(*banner, 2, 0, firePicture(), "TAP FIRE\nTO SHOOT");
  addStep(*banner, 3, 235, roundsPicture(), "10 SHOTS, AND THE\nBULL SCORES 10");
  // Added before the button so that the button draws over the marks.
  banner->addChild(makeControlMarks());

  // The button's centre is at 165 - 52 = 113 and its lower edge at 148, which leaves 17 to the
  // card's edge.
  ButtonDef ok{.name = names::kHowToButton,
               .label = "GOT IT",
               .y = kHowToHeight / 2 - 52,
               .width = 240,
               .height = 70,
               .radius = 24,
               .labelSize = 26,
               .style = buttons::kOrange,
               .icon = Icon::Check};
  banner->addChild(makeButton(ok));
  return banner;
}

}  // namespace assets::stages
