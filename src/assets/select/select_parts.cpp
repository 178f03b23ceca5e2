/*
 * Builds the tile for one stage and the rules card for one category out of plain drawing parts. A
 * tile's colours come from accentOf, and the stage's art decides whether it gets a gold tag and
 * where its small target stands. Children are added back to front, the body first and the medals
 * last, and the lock code later looks one of them up by name, so both order and names matter. The
 * card lays out its text with one running y, and the medal row and unlock sentence follow from
 * where that ends.
 */
#include "assets/select/select_parts.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/marked_target.h"
#include "assets/kit/medal.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/scene_parts.h"
#include "assets/stages/stage_art.h"
#include "engine/clip.h"

namespace assets::select {
namespace {

using engine::DrawItem;

constexpr double kStripeH = 34;
constexpr double kMedalRadius = 19;
constexpr engine::Vec2 kMedalAt{54, 8};

constexpr ButtonStyle kDusk{palette::kDuskMid, palette::kDuskHillFar, palette::kDuskLow};

// The cream face and the darker shade under it are the same size, 150 - 9 = 141 high, and stand 9
// apart. The face spans y -75 to 66 and the shade -66 to 75, so 9 units of shade show below as a
// thick lower edge and the whole stays kTileH high.
std::vector<DrawItem> tileBody(const ButtonStyle& accent) {
  const double lip = 9, faceH = kTileH - lip, r = 22;
  // The two lip terms cancel, which leaves -75, the face's upper edge.
  const double top = -kTileH / 2 - lip / 2 + lip / 2;
  std::vector<DrawItem> items;
  draw::addShadow(items, draw::roundRect(0, lip / 2, kTileW, faceH, r), 9);
  items.push_back(draw::solid(draw::roundRect(0, lip / 2, kTileW, faceH, r), palette::kCreamShade));
  items.push_back(draw::solid(draw::roundRect(0, -lip / 2, kTileW, faceH, r), palette::kCream));
  items.push_back(draw::solid(draw::topRoundRect(0, top + kStripeH / 2, kTileW, kStripeH, r), accent.face));
  // Covers the lowest 4 units of the stripe, y -45 to -41, so it has to come after it. Unlike the
  // round rectangles, box is given its left and top edge, not its centre.
  items.push_back(draw::solid(stages::box(-kTileW / 2, top + kStripeH - 4, kTileW, 4), accent.lip));
  return items;
}

// A small face of the stage's target, drawn smaller the further the stage goes.
std::vector<DrawItem> targetIcon(int category, int stage, double cx, double cy) {
  const TargetLook& look = stages::categoryArt(category).target;
  // Falls from 15 on stage 1 to 15 - 9 * 0.9 = 6.9 on stage 10. The discs go from widest to
  // narrowest, because each covers the middle of the one before.
  const double r = 15 - (stage - 1) * 0.9;
  return {draw::solid(draw::circle(cx, cy, r + 2), look.cardEdge), draw::solid(draw::circle(cx, cy, r), look.ring7),
          draw::solid(draw::circle(cx, cy, r * 0.66), look.ring8),
          draw::solid(draw::circle(cx, cy, r * 0.4), look.ring9),
          draw::solid(draw::circle(cx, cy, r * 0.2), look.bull)};
}

// The slot and the three medals share one place and radius. The slot goes in first, so a medal
// that becomes visible covers it. followTiles finds it by the name "slot" to fade it on a closed
// tile, so a rename has to be made there too.
void addMedals(engine::Node& tile) {
  MedalDef slot{.name = "slot", .tier = MedalTier::None, .x = kMedalAt.x, .y = kMedalAt.y, .radius = kMedalRadius};
  tile.addChild(makeMedal(slot));
  const MedalTier tiers[3] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  for (int i = 0; i < 3; ++i) {
    MedalDef medal = slot;
    medal.name = "med" + std::to_string(i + 1);
    medal.tier = tiers[i];
    engine::NodePtr node = makeMedal(medal);
    node->alpha = 0;
    tile.addChild(std::move(node));
  }
}

void addGoldTag(engine::Node& tile) {
  const double y = 50;
  std::vector<DrawItem> items = {draw::solid(draw::roundRect(8, y, 164, 32, 16), palette::kGoldDark),
                                 draw::solid(draw::roundRect(8, y - 1, 160, 29, 14), palette::kGold),
                                 draw::solid(draw::circle(-56, y - 1, 8), palette::kGoldLight),
                                 draw::band(draw::ring(-56, y - 1, 8, 4), palette::kGoldDark)};
  tile.addChild(draw::shape("goldTag", std::move(items)));
  LabelDef label{.text = "GOLD MARK", .x = 18, .y = y - 1, .width = 140, .size = 21, .color = palette::kInk};
  tile.addChild(makeLabel(label));
}

void addLine(engine::Node& panel, const std::string& text, double y, double size, engine::Color color) {
  // Starting at -465 with a width of 930 keeps 35 units free on both sides of the 1000-wide panel.
  LabelDef line{
      .text = text, .x = -465, .y = y, .width = 930, .size = size, .color = color, .align = engine::TextAlign::Left};
  panel.addChild(makeLabel(line));
}

void addMedalRow(engine::Node& panel, double y) {
  constexpr MedalTier kTiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  // Medals and rules are paired by index, so kMedals has to run bronze, silver, gold. The assert
  // catches a changed count but not a changed order.
  static_assert(std::size(kTiers) == numbers::kMedals.size());
  for (size_t i = 0; i < numbers::kMedals.size(); ++i) {
    const numbers::Medal& rule = numbers::kMedals[i];
    // Gives x -300, -20 and 260. The texts start 40 further right, 14 past the medal's radius.
    const double x = -300 + static_cast<double>(i) * 280;
    MedalDef medal{.tier = kTiers[i], .x = x, .y = y + 10, .radius = 26};
    panel.addChild(makeMedal(medal));
    LabelDef need{.text = std::to_string(rule.score) + " PTS",
                  .x = x + 40,
                  .y = y - 4,
                  .width = 120,
                  .size = 22,
                  .color = palette::kWhite,
                  .align = engine::TextAlign::Left};
    panel.addChild(makeLabel(need));
    LabelDef pays{.text = "+" + std::to_string(rule.coins) + " COINS",
                  .x = x + 40,
                  .y = y + 24,
                  .width = 140,
                  .size = 21,
                  .color = palette::kGoldLight,
                  .align = engine::TextAlign::Left};
    panel.addChild(makeLabel(pays));
  }
}

}  // namespace

// Category 1 and any number without a case of its own get green.
ButtonStyle accentOf(int category) {
  switch (category) {
    case 2:
      return buttons::kBlue;
    case 3:
      return kDusk;
    case 4:
      return buttons::kOrange;
    default:
      return buttons::kGreen;
  }
}

// The parts scale with the radius. At 16 the dot spans about -9.8 to -4.6 around cy and the stem
// -3.5 to 9.3, which keeps a gap between them.
engine::NodePtr infoMark(double cx, double cy, double radius, const ButtonStyle& style) {
  const double r = radius;
  return draw::shape("infoMark",
                     {draw::solid(draw::circle(cx, cy, r), palette::kWhite),
                      draw::solid(draw::circle(cx, cy - r * 0.45, r * 0.16), style.lip),
                      draw::solid(draw::roundRect(cx, cy + r * 0.18, r * 0.28, r * 0.8, r * 0.1), style.lip)});
}

engine::NodePtr makeStageTile(int category, int stage, engine::Vec2 centre) {
  const ButtonStyle accent = accentOf(category);
  engine::ClipPtr tile = engine::makeClip(names::stageButton(stage), 1);
  tile->x = centre.x;
  tile->y = centre.y;
  tile->mouseChildren = false;
  tile->addChild(draw::shape("body", tileBody(accent)));
  // The middle of the stripe that tileBody draws: -75 + 17 = -58.
  const double stripeY = -kTileH / 2 + kStripeH / 2;
  LabelDef caption{.text = "STAGE", .y = stripeY, .size = 21, .color = palette::kWhite};
  tile->addChild(makeLabel(caption));
  // Two digits stand further left and a little smaller, clear of the medal beside them.
  LabelDef number{.text = std::to_string(stage),
                  .x = stage < 10 ? -16.0 : -26.0,
                  .y = 4,
                  .size = stage < 10 ? 58.0 : 50.0,
                  .color = palette::kInk};
  tile->addChild(makeLabel(number));
  const stages::StageArt art = stages::stageArt(category, stage);
  // On a gold-only stage the target moves from x -2 to x -58, the left end of the row that the tag
  // fills.
  tile->addChild(draw::shape("target", targetIcon(category, stage, art.goldOnly ? -58 : -2, 50)));
  if (art.goldOnly) addGoldTag(*tile);
  addMedals(*tile);
  return tile;
}

engine::NodePtr makeInfoPanel(int category) {
  const stages::CategoryArt& art = stages::categoryArt(category);
  // A scope category gets 100 more height for its three extra lines. The panel is built at its
  // hidden y, while veilAt names the position it has when shown.
  PanelDef def{.name = names::kInfoPanel,
               .title = art.name + ": how it works",
               .x = layout::kScreenWidth / 2,
               .y = layout::kPanelHiddenY,
               .width = 1000,
               .height = art.scope ? 630.0 : 530.0,
               .titleSize = 34,
               .veilAt = engine::Vec2{layout::kScreenWidth / 2, layout::kPanelShownY}};
  engine::NodePtr panel = makePanel(def);
  // The panel closes on a tap anywhere, so it takes the taps of its texts too.
  panel->mouseChildren = false;

  const engine::Color text = palette::kCream;
  const double step = 36;
  // Holds the height of the last rule line: each one after the first adds 36 to y as it passes it.
  // Adding or removing a line therefore moves everything placed from y below it, but the panel's
  // height does not follow and has to be set by hand.
  double y = panelContentTop(def) + 36;
  addLine(*panel, "Ten shots a stage; tap the start banner and the clock gives you 15 seconds.", y, 21, text);
  addLine(*panel, "The rings score 7, 8, 9 and 10 from the edge in, the bull 10.", y += step, 21, text);
  addLine(*panel, "The small gold mark in the corner scores too: 9 on its ring, 10 in its centre.", y += step, 21,
          text);
  // This wording is fixed text, while the tiles take their tag from the art's goldOnly. A change
  // to which stages are gold-only has to be made in both.
  addLine(*panel,
          category == 3 ? "On stage 7 only the gold mark scores." : "On stages 3 and 7 only the gold mark scores.",
          y += step, 21, palette::kGoldLight);
  if (art.scope) {
    addLine(*panel, "The scope: you see the valley only through your rifle scope.", y += step, 21,
            palette::kOrangeLight);
    addLine(*panel, "Hold the joystick to sweep it; each shot kicks it up.", y += step, 21, palette::kOrangeLight);
    addLine(*panel, "The targets stand far off and get smaller stage by stage.", y += step, 21, palette::kOrangeLight);
  }
  // Placed from the last rule line, which is 108 below the first one, or 216 with the scope lines.
  addMedalRow(*panel, y + 82);
  addLine(*panel,
          "Medals pay once per stage. Score " + std::to_string(numbers::kUnlockScore) +
              " points on a stage to open the next one.",
          y + 154, 21, text);
  // Placed from the panel's lower edge and not from y: 275 below the centre at height 630, 225 at
  // 530.
  LabelDef close{.text = "TAP TO CLOSE", .y = def.height / 2 - 40, .size = 22, .color = palette::kMuted};
  panel->addChild(makeLabel(close));
  return panel;
}

}  // namespace assets::select
