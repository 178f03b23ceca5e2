/*
 * Builds the house-ad cards as node trees: a dimmed screen, a navy panel with a coloured header, a
 * picture, texts and a close button. An AdOffer is turned by pitch() into a row of kPitches, and
 * makeCard lays that row out, calling makePicture for the drawing. The interstitial and the video
 * card share this layout; they differ in the kicker line and in the progress bar that the video
 * card adds. The forfeit question is a separate panel with two buttons. Nothing here handles input
 * or time: the named children are there for the caller to drive.
 */
#include "assets/ads/house_ad_cards.h"

#include <array>

#include <cmath>
#include <vector>

#include "assets/bonus/bonus_targets.h"
#include "assets/kit/bleed.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"

namespace assets {
namespace {

// Picks the case in makePicture. A value added here without a case there would leave just the
// corner cover and the frame line, since each case paints its own background.
enum class Picture { Scope, Cans, Medal, Dusk };

// The header's text is dark on the light accents and white on the deep ones, 4.5:1 or more.
struct Pitch {
  const char* headline;
  const char* line;
  engine::Color accent;
  // Colours the kicker and the headline, which lie on the accent. The pitch line below the picture
  // lies on the navy panel and is muted whatever the row says.
  engine::Color ink;
  Picture picture;
};

constexpr engine::Color kDeepBlue = engine::Color::hex(0x2a6fb8);
constexpr engine::Color kDeepRed = engine::Color::hex(0xb8332a);

// In the order of AdOffer.
constexpr std::array<Pitch, 4> kPitches = {{
    {"LONG RANGE", "A valley, a scope and a target you can barely see.", kDeepBlue, palette::kWhite, Picture::Scope},
    {"BONUS RANGE", "Cans on the fence, bottles on the tables. Beat the clock!", palette::kOrange, palette::kInk,
     Picture::Cans},
    {"GO FOR GOLD", "Ninety points in ten shots pays fifty coins.", palette::kGold, palette::kInk, Picture::Medal},
    {"DUSK RANGE", "The lamps are on. Steady hands only.", kDeepRed, palette::kWhite, Picture::Dusk},
}};

// The centre of the picture on the card. With the size below, the box runs from x 407 to 927 and
// from y 302 to 538, between the header's end at 255 and the pitch line at 576.
constexpr engine::Vec2 kPicture{667, 420};
constexpr double kPictureW = 520, kPictureH = 236;

// Paints the rings from the largest to the smallest, so each disc leaves a band of the one before
// it showing. For r = 60 the radii are 60, 45.6, 31.2 and 16.8: cream, red, cream, red.
void addTarget(std::vector<engine::DrawItem>& items, double x, double y, double r) {
  for (int ring = 0; ring < 4; ++ring) {
    const engine::Color c = ring % 2 == 0 ? palette::kCream : palette::kRed;
    items.push_back(draw::solid(draw::circle(x, y, r * (1 - ring * 0.24)), c));
  }
}

// The card's picture, drawn from the game's own scenes, so the card shows what it offers.
engine::NodePtr makePicture(Picture picture) {
  std::vector<engine::DrawItem> items;
  // The box's top left corner. The scenery is placed from it, while what belongs in the middle is
  // placed from kPicture.
  const double x0 = kPicture.x - kPictureW / 2, y0 = kPicture.y - kPictureH / 2;
  const engine::Path frame = draw::roundRect(kPicture.x, kPicture.y, kPictureW, kPictureH, 22);
  switch (picture) {
    case Picture::Scope: {
      items.push_back(draw::gradient(frame, engine::Color::hex(0x9fd3f5), palette::kHill));
      // The ridge is closed along the box's square bottom corners, outside the rounded frame; the
      // cover painted last hides what sticks out there.
      items.push_back(draw::solid(draw::polygon({{x0, y0 + 150},
                                                 {x0 + 140, y0 + 70},
                                                 {x0 + 260, y0 + 130},
                                                 {x0 + 400, y0 + 60},
                                                 {x0 + kPictureW, y0 + 120},
                                                 {x0 + kPictureW, y0 + kPictureH},
                                                 {x0, y0 + kPictureH}}),
                                  palette::kMountain));
      // Must come before the dark sheet and the cross hairs, which are painted over it. It sits 10
      // below the point where the hairs cross.
      addTarget(items, kPicture.x, kPicture.y + 20, 22);
      // The circle is a second subpath that leaves a hole in the dark sheet, so the valley shows
      // through a round sight. Centred at y 430 with radius 104, it spans 326 to 534 and stays
      // inside the box.
      engine::Path dark = draw::roundRect(kPicture.x, kPicture.y, kPictureW, kPictureH, 22);
      dark.circle(kPicture.x, kPicture.y + 10, 104);
      items.push_back(draw::band(std::move(dark), palette::kInk.withAlpha(0.9)));
      items.push_back(draw::outline(draw::circle(kPicture.x, kPicture.y + 10, 104), palette::kInk, 8));
      items.push_back(
          draw::line(kPicture.x - 104, kPicture.y + 10, kPicture.x + 104, kPicture.y + 10, palette::kInk, 3));
      // The sight's centre is 10 below the picture's, so the hair runs from -94 to +114, which is
      // 104 each way. Moving the sight means changing the hole, the ring and both hairs together.
      items.push_back(draw::line(kPicture.x, kPicture.y - 94, kPicture.x, kPicture.y + 114, palette::kInk, 3));
      break;
    }
    case Picture::Cans: {
      items.push_back(draw::gradient(frame, palette::kSkyTop, palette::kSkyLow));
      // Centred at y0 + 176 and 120 high, the wood ends at y0 + 236, exactly the bottom of the
      // box.
      items.push_back(draw::solid(draw::roundRect(kPicture.x, y0 + 176, kPictureW, 120, 0), palette::kWood));
      items.push_back(draw::solid(draw::roundRect(kPicture.x, y0 + 132, kPictureW - 40, 16, 4), palette::kWoodDark));
      const engine::Color cans[] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kGold};
      for (int i = 0; i < 4; ++i) {
        // Cans stand at 90, 200, 310 and 420 from the left edge, which leaves room on the rail for
        // the bottle at 470. Their bodies reach y0 + 129, a little over the rail's top at y0 +
        // 124, so no gap shows.
        const double cx = x0 + 90 + i * 110;
        items.push_back(draw::solid(draw::roundRect(cx, y0 + 98, 46, 62, 8), cans[i]));
        items.push_back(draw::solid(draw::roundRect(cx, y0 + 72, 46, 8, 3), palette::kSilver));
        items.push_back(draw::solid(draw::circle(cx, y0 + 100, 9), palette::kWhite.withAlpha(0.8)));
      }
      break;
    }
    case Picture::Medal: {
      items.push_back(draw::solid(frame, palette::kNavyDeep));
      for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, from radius 80 to 112 around the picture's centre. The
        // outer end stays within the box, whose half height is 118. The medal itself is a node of
        // its own, added after the switch.
        const double a = i * engine::kPi / 6;
        items.push_back(draw::line(kPicture.x + 80 * std::cos(a), kPicture.y + 80 * std::sin(a),
                                   kPicture.x + 112 * std::cos(a), kPicture.y + 112 * std::sin(a),
                                   palette::kGold.withAlpha(0.6), 6));
      }
      break;
    }
    case Picture::Dusk: {
      items.push_back(draw::gradient(frame, engine::Color::hex(0x4b3b78), engine::Color::hex(0xf08a4b)));
      // The sun sets behind the hill: drawn first, its lower half under the hill's ridge.
      items.push_back(draw::solid(draw::circle(x0 + 400, y0 + 150, 40), engine::Color::hex(0xffc46b)));
      engine::Path hill;
      hill.moveTo(x0, y0 + kPictureH).lineTo(x0, y0 + 160);
      // Passes through (x0 + 400, y0 + 146), the joint of the two curves, just above the sun's
      // centre at y0 + 150. Moving that joint changes how much of the sun is left showing.
      hill.cubicTo(x0 + 120, y0 + 150, x0 + 260, y0 + 128, x0 + 400, y0 + 146);
      hill.cubicTo(x0 + 450, y0 + 152, x0 + 490, y0 + 160, x0 + kPictureW, y0 + 166);
      hill.lineTo(x0 + kPictureW, y0 + kPictureH).close();
      items.push_back(draw::solid(std::move(hill), engine::Color::hex(0x2b2440)));
      // The lamp post runs from y0 + 40 to y0 + 220, so its foot is drawn over the hill and its
      // top meets the lamp at y0 + 44.
      items.push_back(draw::solid(draw::roundRect(x0 + 80, y0 + 130, 8, 180, 3), engine::Color::hex(0x1d1830)));
      items.push_back(draw::solid(draw::circle(x0 + 80, y0 + 44, 30), palette::kGoldLight.withAlpha(0.25)));
      items.push_back(draw::solid(draw::circle(x0 + 80, y0 + 44, 10), palette::kGoldLight));
      addTarget(items, kPicture.x, kPicture.y + 10, 60);
      break;
    }
  }
  // The order of the children matters: the art first, then the medal or the bottle on it, and the
  // frame last so that it covers the edges of them all.
  engine::NodePtr node = engine::makeSprite("picture");
  node->addChild(draw::shape("art", std::move(items)));
  if (picture == Picture::Medal) {
    MedalDef medal{.x = kPicture.x, .y = kPicture.y + 18, .radius = 56};
    node->addChild(makeMedal(medal));
  }
  if (picture == Picture::Cans) {
    engine::NodePtr bottle = makeStandingBottle("bottle", 0.78, glass::kGreen);
    bottle->x = x0 + 470;
    bottle->y = y0 + 126;
    node->addChild(std::move(bottle));
  }
  // The card's own colour over the box's corners outside the rounded frame, so no fill of the
  // picture pokes out past it; the frame's line goes over the seam.
  engine::Path corners;
  // Two subpaths again: the area between the outer rectangle and the rounded one is filled, and
  // the middle stays open. The radius of 22 has to match the frame's, or the cover and the line
  // would part at the corners.
  corners.rect(x0 - 2, y0 - 2, kPictureW + 4, kPictureH + 4);
  corners.roundedRect(x0, y0, kPictureW, kPictureH, 22);
  std::vector<engine::DrawItem> edge;
  edge.push_back(draw::band(std::move(corners), palette::kNavy));
  edge.push_back(draw::outline(frame, palette::kPanelLine, 4));
  node->addChild(draw::shape("frame", std::move(edge)));
  return node;
}

// The modulo keeps the index inside the table for any value. An offer added to AdOffer without a
// row would wrap round: a fifth one, value 4, would show LONG RANGE.
const Pitch& pitch(AdOffer offer) { return kPitches[static_cast<size_t>(offer) % kPitches.size()]; }

// The panel spans x 217 to 1117 and y 105 to 645, so x 667 is its middle and the texts are placed
// there. The dimming and the panel are the card's own graphics; everything else is a child.
engine::NodePtr makeCard(const Pitch& p, const char* kicker) {
  auto card = engine::makeSprite("houseAd");
  using layout::kScreenHeight;
  using layout::kScreenWidth;
  const engine::Color dim = engine::Color::hex(0x05080d, 0.86);
  card->graphics.push_back(engine::filled(engine::Path().rect(0, 0, kScreenWidth, kScreenHeight), dim));
  // Around the dimmed screen, not over it: a translucent overlap would show as a seam.
  engine::Path around = bleed::sides(0, kScreenWidth, 0, kScreenHeight, bleed::kReach, 0);
  // The top strip ends at y 0 and the bottom one starts at kScreenHeight. Both are wider than the
  // screen by kReach on either side, so the corners are dimmed too.
  around.rect(-bleed::kReach, -bleed::kTopReach, kScreenWidth + 2 * bleed::kReach, bleed::kTopReach);
  around.rect(-bleed::kReach, kScreenHeight, kScreenWidth + 2 * bleed::kReach, bleed::kTopReach);
  card->addChild(bleed::shape("wide", {draw::solid(std::move(around), dim)}));
  card->graphics.push_back(engine::filled(engine::Path().roundedRect(217, 105, 900, 540, 36), palette::kNavy));
  engine::Path header = engine::Path().roundedRect(217, 105, 900, 150, 36);
  // Squares off the header's lower corners: their rounding begins at y 219, and this strip covers
  // 200 to 255. The upper corners keep the panel's radius.
  header.rect(217, 200, 900, 55);
  card->addChild(draw::shape("header", {draw::solid(std::move(header), p.accent)}));
  card->addChild(makePicture(p.picture));
  card->addChild(makeLabel({.name = "kicker", .text = kicker, .x = 667, .y = 134, .size = 22, .color = p.ink}));
  card->addChild(makeLabel({.name = "headline", .text = p.headline, .x = 667, .y = 200, .size = 54, .color = p.ink}));
  card->addChild(
      makeLabel({.name = "pitch", .text = p.line, .x = 667, .y = 576, .size = 24, .color = palette::kMuted}));
  // A radius of half the size makes it round. It spans x 1014 to 1102 and y 116 to 204, inside the
  // header.
  auto close = makeButton({.name = "close",
                           .label = "",
                           .x = 1058,
                           .y = 160,
                           .width = 88,
                           .height = 88,
                           .radius = 44,
                           .style = buttons::kSteel,
                           .icon = Icon::Close});
  card->addChild(close);
  return card;
}

}  // namespace

engine::NodePtr makeInterstitialCard(AdOffer offer) { return makeCard(pitch(offer), "SPONSORED BY MARKSMAN"); }

// The bar is added after the shared card is built, below the pitch line. It runs from x 317 to
// 1017, centred on the panel.
engine::NodePtr makeVideoCard(AdOffer offer) {
  auto card = makeCard(pitch(offer), "WATCH TO EARN 50 COINS");
  auto progress = engine::makeSprite("progress");
  progress->x = 317;
  progress->y = 618;
  progress->graphics.push_back(engine::filled(engine::Path().roundedRect(0, -9, 700, 18, 9), palette::kNavyDeep));
  auto fill =
      engine::makeShape("fill", {engine::filled(engine::Path().roundedRect(0, -9, 700, 18, 9), palette::kGold)});
  // Starts empty. The path begins at x 0 of its own node, so scaling in x grows the bar from its
  // left end: 0.5 gives 350 of the 700 units.
  fill->scaleX = 0;
  progress->addChild(fill);
  card->addChild(progress);
  return card;
}

// The label and buttons are placed relative to the panel, whose centre is (667, 375); the veil is
// given the same point.
engine::NodePtr makeForfeitQuestion() {
  PanelDef def{.name = "forfeit",
               .title = "CLOSE THE VIDEO?",
               .x = 667,
               .y = 375,
               .width = 640,
               .height = 320,
               .titleSize = 34,
               .header = kDeepBlue,
               .headerLip = palette::kNavyDeep,
               .veilAt = engine::Vec2{667, 375}};
  engine::NodePtr panel = makePanel(def);
  panel->addChild(makeLabel({.text = "Close it now and the 50 coins are lost.", .y = -20, .size = 24}));
  // Both buttons share one size so that they line up: at -140 and 140 with a width of 260 they
  // span -270 to -10 and 10 to 270, 20 apart. The lambda holds panel by reference and is used only
  // before the return.
  const auto choice = [&panel](const char* name, const char* label, double x, const ButtonStyle& style) {
    panel->addChild(makeButton({.name = name,
                                .label = label,
                                .x = x,
                                .y = 80,
                                .width = 260,
                                .height = 88,
                                .radius = 44,
                                .labelSize = 24,
                                .style = style}));
  };
  choice("keep", "KEEP WATCHING", -140, buttons::kGreen);
  choice("leave", "CLOSE", 140, buttons::kPanel);
  return panel;
}

}  // namespace assets
