/*
 * Builds the main menu from a list of named objects. addMainMenuObjects hands Placement a name, a
 * factory function and a depth for each one, and the factories fill in a definition struct and
 * pass it to the kit's builders. Higher depths lie in front, which puts the two locks over the
 * bonus button and the profile card over everything else listed here. Texts that change start with
 * placeholder words and carry shared names by which they can be found.
 */
#include "assets/screens/screens.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/lock.h"
#include "assets/kit/medal.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/screen_title.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/screens/menu_backdrop.h"

namespace assets {
namespace {

using engine::DrawItem;

constexpr double kTitleY = 118;
// Shared by the plate drawn with the title and by both rank texts, which are separate objects, so
// moving it keeps the three together.
constexpr double kRankY = 212;
constexpr int kBonusPrice = numbers::kBonusRangePrice;
// The locks are a little larger than the button so its shadow does not peek out.
constexpr double kBonusWidth = 440, kBonusHeight = 96;

engine::NodePtr makeTitle() {
  const double w = 300, h = 44;
  std::vector<DrawItem> plate;
  const engine::Path pill = draw::roundRect(layout::kScreenWidth / 2, kRankY, w, h, h / 2);
  plate.push_back(draw::solid(draw::moved(pill, 0, 3), palette::kShadow));
  plate.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.75)));
  plate.push_back(draw::outline(pill, palette::kGold.withAlpha(0.7), 2));
  return makeScreenTitle({.name = "gmenu_title", .text = "MARKSMAN", .y = kTitleY, .size = 92, .edge = 5},
                         {draw::shape("rankPlate", std::move(plate))});
}

engine::NodePtr makeRankText() {
  LabelDef def{.name = names::kRankText,
               .text = "RANK: Novice",
               .x = layout::kScreenWidth / 2,
               .y = kRankY,
               .width = 290,
               .size = 24,
               .color = palette::kGoldLight};
  return makeLabel(def);
}

engine::NodePtr makeNextRankText() {
  LabelDef def{.name = names::kNextRankText,
               .text = "10 MORE MEDALS FOR ADVANCED",
               .x = layout::kScreenWidth / 2,
               .y = kRankY + 42,
               .width = 520,
               .size = 21,
               .color = palette::kCream};
  engine::TextPtr t = makeLabel(def);
  // The line is decoration, so it must not catch presses.
  t->mouseEnabled = false;
  return t;
}

// The radius is half the height, which rounds the ends fully: a 112 high button gets a radius of
// 56.
engine::NodePtr makeMenuButton(const std::string& name, const std::string& label, Icon icon, ButtonStyle style,
                               double x, double y, double width, double height, double size) {
  ButtonDef def{.name = name,
                .label = label,
                .x = x,
                .y = y,
                .width = width,
                .height = height,
                .radius = height / 2,
                .labelSize = size,
                .style = style,
                .icon = icon};
  return makeButton(def);
}

// Coordinates are the panel's own. The text gets no shadow copy because these lines hold counts
// that change.
void addLine(engine::Node& panel, const std::string& name, const std::string& text, double x, double y,
             engine::TextAlign align = engine::TextAlign::Left, double width = 420) {
  LabelDef def{
      .name = name, .text = text, .x = x, .y = y, .width = width, .size = 26, .color = palette::kCream, .align = align};
  panel.addChild(makeLabel(def));
}

// The card is built at its hidden height, while veilAt carries the position it has when shown.
// Children are placed from the card's centre, so with a height of 540 they have 270 units above
// and below.
engine::NodePtr makeProfilePanel() {
  PanelDef def{.name = names::kProfilePanel,
               .title = "PROFILE",
               .x = layout::kProfileX,
               .y = layout::kPanelHiddenY,
               .width = 640,
               .height = 540,
               .header = palette::kBlue,
               .headerLip = palette::kBlueDark,
               .veilAt = engine::Vec2{layout::kProfileX, layout::kPanelShownY}};
  engine::NodePtr panel = makePanel(def);
  // A tap anywhere on the card closes it, so the card itself is the only target.
  panel->mouseChildren = false;

  LabelDef rank{.name = names::kRankLine,
                .text = "RANK: Novice",
                .y = -150,
                .width = 520,
                .size = 32,
                .color = palette::kGoldLight};
  // No drop copy: the game rewrites this text, and a copy would keep the old words.
  panel->addChild(makeLabel(rank));

  // Both rows must stay inside the wells below, which run from y -114 to -2: a medal of radius 22
  // at -78 covers -100 to -56, and its count stands under it.
  const double medalY = -78, textY = -22;
  // One row per medal column, read by both loops below, so a well, its medal and its count share
  // one x. Columns stand 190 apart and wells are 176 wide, leaving a gap of 14.
  const struct {
    MedalTier tier;
    const char* name;
    const char* text;
    double x;
  } medals[] = {{MedalTier::Bronze, names::kBronzeCount, numbers::kMedals[0].title, -190},
                {MedalTier::Silver, names::kSilverCount, numbers::kMedals[1].title, 0},
                {MedalTier::Gold, names::kGoldCount, numbers::kMedals[2].title, 190}};
  // All wells go into one shape that is added before the medals and lines, so that they lie behind
  // them.
  std::vector<DrawItem> wells;
  for (const auto& m : medals)
    wells.push_back(draw::solid(draw::roundRect(m.x, -58, 176, 112, 18), palette::kNavyDeep.withAlpha(0.55)));
  // Spans y 7 to 177, which holds the four statistics lines at 34, 72, 110 and 148.
  wells.push_back(draw::solid(draw::roundRect(0, 92, 560, 170, 18), palette::kNavyDeep.withAlpha(0.55)));
  panel->addChild(draw::shape("wells", std::move(wells)));
  for (const auto& m : medals) {
    MedalDef medal{.tier = m.tier, .x = m.x, .y = medalY, .radius = 22};
    panel->addChild(makeMedal(medal));
    addLine(*panel, m.name, std::string(m.text) + ": 0", m.x, textY, engine::TextAlign::Centre, 170);
  }

  const double left = -250;
  addLine(*panel, names::kShotsFiredText, "Shots fired: 0", left, 34);
  addLine(*panel, names::kShotsHitText, "Shots hit: 0", left, 72);
  addLine(*panel, names::kShotsMissedText, "Shots missed: 0", left, 110);
  addLine(*panel, names::kAccuracyText, "Accuracy: -", left, 148);
  std::vector<DrawItem> icon = iconItems(Icon::Target, 200, 92, 96, palette::kPanelLine);
  panel->addChild(draw::shape("statsIcon", std::move(icon)));

  LabelDef hint{.text = "TAP TO CLOSE", .y = 224, .size = 21, .color = palette::kMuted};
  panel->addChild(makeLabel(hint));
  return panel;
}

// Gives both locks the same outline, so the one in front hides the other completely. The extra 14
// makes them 454 by 110, 7 units beyond the button on each side; the caller adds the price or the
// message.
LockDef bonusLock(const std::string& name) {
  LockDef def{.name = name,
              .x = layout::kBonusButton.x,
              .y = layout::kBonusButton.y,
              .width = kBonusWidth + 14,
              .height = kBonusHeight + 14,
              .radius = (kBonusHeight + 14) / 2,
              .caption = "BONUS RANGE"};
  return def;
}

}  // namespace

void addMainMenuObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> menu = {screen::kMainMenu};
  const Placement add{defs, menu};
  add(
      "gmenu_back", [] { return makeMenuBackdrop("gmenu_back"); }, 0);
  add("gmenu_title", makeTitle, 10);
  add(names::kRankText, makeRankText, 11);
  add(names::kNextRankText, makeNextRankText, 11);
  // The three upper buttons share outer edges: this one spans x 447 to 887, and the two 212 wide
  // ones below start at 447 and end at 887 with 16 between them. Changing one width or centre
  // breaks that alignment.
  add(
      names::kStagesButton,
      [] { return makeMenuButton(names::kStagesButton, "PLAY", Icon::Play, buttons::kGreen, 667, 340, 440, 112, 48); },
      30);
  add(
      names::kOptionsButton,
      [] {
        return makeMenuButton(names::kOptionsButton, "OPTIONS", Icon::Gear, buttons::kBlue, 553, 478, 212, 84, 26);
      },
      30);
  add(
      names::kProfileButton,
      [] {
        return makeMenuButton(names::kProfileButton, "PROFILE", Icon::Person, buttons::kBlue, 781, 478, 212, 84, 26);
      },
      30);
  add(
      names::kBonusButton,
      [] {
        return makeMenuButton(names::kBonusButton, "BONUS RANGE", Icon::Target, buttons::kOrange,
                              layout::kBonusButton.x, layout::kBonusButton.y, kBonusWidth, kBonusHeight, 32);
      },
      30);
  add(
      names::kBonusLock1,
      [] {
        LockDef def = bonusLock(names::kBonusLock1);
        def.price = kBonusPrice;
        return makeLockOverlay(def);
      },
      40);
  // In front of the priced lock: the bonus range can be bought only once category 4 is open.
  add(
      names::kBonusLock2,
      [] {
        LockDef def = bonusLock(names::kBonusLock2);
        def.message = "Open the Long range first";
        return makeLockCover(def);
      },
      41);
  // Depth 60 puts the card over the buttons and both locks, and still under the shared options
  // panel at 90.
  add(names::kProfilePanel, makeProfilePanel, 60);
}

}  // namespace assets
