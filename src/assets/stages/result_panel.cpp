/*
 * Builds the panel that closes a scored stage and the toast that announces a medal. One table of
 * tiers feeds both, so labels, toast names and coin amounts stay in step. The panel's parts are
 * placed around its own centre. Two pose functions then adapt the art by looking at other nodes by
 * name: the hint reads the medal icons on its parent panel, and the toast reads where the result
 * panel stands. Those names and the parent relations must therefore hold.
 */
#include "assets/stages/result_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/kit/coin.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/medal_notice.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/result_parts.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/scene_parts.h"
#include "assets/stages/stage_layout.h"
#include "engine/clip.h"
#include "engine/tween.h"

namespace assets::stages {
namespace {

using engine::DrawItem;

// Child positions count from the centre, so the panel's content has to stay within 320 sideways
// and 295 up or down.
constexpr double kPanelWidth = 640, kPanelHeight = 590;
constexpr double kMedalY = 56;
constexpr double kMedalSpacing = 124;
constexpr double kMedalRadius = 34;
constexpr double kHintY = -25;  // where a timed stage's time would stand; scored stages have none
// With the panel resting at y 375 its lower edge is at 670. A toast shrunk to 0.75 is 63 high, so
// around 712 it starts at about 680, clear of the panel.
constexpr double kToastBelowPanelY = 712;

// The icon and toast strings are node names used for lookups, not shown text. The threshold is
// only printed here; nothing in this code awards a medal by it.
struct Tier {
  MedalTier tier;
  const char* icon;   // the panel's icon
  const char* toast;  // the toast's sequence
  const char* title;
  int threshold;
  int coins;
};
// The order matters: the medal number in addMedals and the sequence number in poseToast both index
// this table. The coins add up to 100, the total that addCoins writes out in its starting text.
constexpr Tier kTiers[3] = {{MedalTier::Bronze, names::kMedalIcon1, "bronze", "BRONZE MEDAL", 30, 25},
                            {MedalTier::Silver, names::kMedalIcon2, "silver", "SILVER MEDAL", 60, 25},
                            {MedalTier::Gold, names::kMedalIcon3, "gold", "GOLD MEDAL", 90, 50}};

engine::NodePtr makeBadge() {
  engine::NodePtr badge = engine::makeSprite(names::kNewBestBadge);
  badge->x = 212;
  badge->y = -120;
  badge->rotation = 12;
  // Transparent but present in the tree, so it can be found by name and faded in.
  badge->alpha = 0;
  std::vector<DrawItem> items;
  draw::addShadow(items, draw::star(0, 0, 74, 56), 5);
  items.push_back(draw::solid(draw::star(0, 0, 74, 56), palette::kRed));
  // The dark disc shows only as a rim that thickens downwards: the red one is 2 smaller and 2
  // higher, so they meet at the top and differ by 4 at the bottom.
  items.push_back(draw::solid(draw::circle(0, 0, 50), palette::kRedDark));
  items.push_back(draw::solid(draw::circle(0, -2, 48), palette::kRed));
  badge->addChild(draw::shape("burst", std::move(items)));
  LabelDef text{.text = "NEW\nBEST!", .y = -2, .height = 56, .size = 22};
  addShadowedLabel(*badge, text, palette::kRedDark, 2);
  return badge;
}

// Each medal with the points it takes below it.
void addMedals(engine::Node& panel) {
  addMedalRow(panel, {.y = kMedalY, .gap = kMedalSpacing, .radius = kMedalRadius, .slotName = "slot"},
              [](engine::Node& p, int medal, double x) {
                // The medal number must be 0 to 2. The label sits 54 below the medal's centre, 20
                // clear of its radius of 34.
                LabelDef need{.text = std::to_string(kTiers[medal].threshold) + " PTS",
                              .x = x,
                              .y = kMedalY + 54,
                              .size = 16,
                              .color = palette::kMuted};
                p.addChild(makeLabel(need));
              });
}

// Everything hangs on one y: the two caption lines sit 9 above and 13 below it, while the coin and
// the amount are centred on it.
void addCoins(engine::Node& panel) {
  const double y = 160;
  std::vector<DrawItem> well = {draw::solid(draw::roundRect(0, y, 520, 56, 28), palette::kNavyDeep.withAlpha(0.7))};
  panel.addChild(draw::shape("coinWell", std::move(well)));
  engine::NodePtr coin = makeCoinIcon("coin", 17);
  coin->x = -226;
  coin->y = y;
  panel.addChild(std::move(coin));
  // cash1 counts what the stage has paid over every run, not this run's coins.
  LabelDef caption{.text = "THIS STAGE'S COINS",
                   .x = -198,
                   .y = y - 9,
                   .width = 230,
                   .size = 18,
                   .color = palette::kCream,
                   .align = engine::TextAlign::Left};
  panel.addChild(makeLabel(caption));
  // Copied from the caption so that both lines keep the same left edge, width and alignment.
  LabelDef span = caption;
  span.text = "all your runs together";
  span.y = y + 13;
  span.size = 14;
  span.color = palette::kMuted;
  engine::TextPtr spanText = makeLabel(span);
  spanText->mouseEnabled = false;
  panel.addChild(std::move(spanText));
  LabelDef cash{.name = names::kEarningsText,
                .text = "0/100",
                .x = 236,
                .y = y,
                .width = 200,
                .size = 30,
                .color = palette::kGoldLight,
                .align = engine::TextAlign::Right};
  panel.addChild(makeLabel(cash));
}

engine::NodePtr makeToast(const Tier& tier) {
  engine::NodePtr toast = engine::makeSprite(tier.toast);
  // poseToast switches on the one toast whose sequence is playing.
  toast->visible = false;
  std::vector<DrawItem> items;
  // Kept as a constant because it is used twice, for the shadow and for the fill.
  const engine::Path pill = draw::roundRect(0, 0, 460, 84, 42);
  draw::addShadow(items, pill, 8, 1.3);
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.94)));
  items.push_back(draw::outline(draw::roundRect(0, 0, 450, 74, 37), palette::kGold, 3));
  toast->addChild(draw::shape("pill", std::move(items)));
  MedalDef medal{.tier = tier.tier, .x = -180, .y = 10, .radius = 24};
  toast->addChild(makeMedal(medal));
  LabelDef title{.text = tier.title,
                 .x = -140,
                 .width = 250,
                 .size = 28,
                 .color = palette::kWhite,
                 .align = engine::TextAlign::Left};
  toast->addChild(makeLabel(title));
  CoinDisplayDef coins{.amount = "+" + std::to_string(tier.coins),
                       .x = 138,
                       .radius = 15,
                       .textSize = 28,
                       .textWidth = 70,
                       .textColor = palette::kGoldLight};
  toast->addChild(makeCoinDisplay(coins));
  return toast;
}

// Below 30 points no medal icon is up, and that is when the player needs to hear what opens
// the next stage; the hint watches the icons the live result handler sets.
void poseNextStageHint(engine::Clip& hint, int) {
  // Without a parent, or with an icon missing, no medal is found and the hint stays visible.
  const engine::Node* panel = hint.parent();
  bool medal = false;
  for (const Tier& tier : kTiers) {
    const engine::Node* icon = panel ? panel->child(tier.icon) : nullptr;
    if (icon && icon->alpha > 0) medal = true;
  }
  hint.visible = !medal;
}

// Shares its place with the time label of the panel, which starts out empty. Input is turned off
// throughout, so the hint can't catch a touch.
engine::NodePtr makeNextStageHint() {
  engine::ClipPtr hint = draw::everyTick("nextStageHint");
  hint->y = kHintY;
  hint->mouseEnabled = false;
  hint->mouseChildren = false;
  std::vector<DrawItem> items = {draw::solid(draw::roundRect(0, 0, 360, 26, 13), palette::kRedDark.withAlpha(0.55))};
  hint->addChild(draw::shape("plate", std::move(items)));
  LabelDef text{.text = "30 POINTS OPEN THE NEXT STAGE", .size = 15, .color = palette::kCream};
  hint->addChild(makeLabel(text));
  draw::takeNoInput(*hint);
  hint->setPose(poseNextStageHint);
  return hint;
}

// While the result panel is up a toast slides in below it, never over its title or score.
bool resultPanelUp(const engine::Clip& toast) {
  // The panel must be a sibling of the toast clip. The comparison is exact, so a panel still
  // sliding in counts as not up, and the toast changes its resting place only once the panel has
  // arrived.
  const engine::Node* root = toast.parent();
  const engine::Node* panel = root ? root->child(names::kResultPanel) : nullptr;
  return panel && panel->y == layout::kResultY;
}

// The entrance takes t 0 to 12, the toast then rests until 46, and the exit is complete at 59, the
// last frame of a 60 frame sequence counted from 0. A sequence number outside the table hides all
// three toasts.
void poseToast(engine::Clip& clip, int sequence, int t) {
  const double in = std::clamp(t / 12.0, 0.0, 1.0);
  const double out = std::clamp((t - 46) / 13.0, 0.0, 1.0);
  const bool below = resultPanelUp(clip);
  const double restY = below ? kToastBelowPanelY : place::kMedalToast.y;
  const double size = below ? 0.75 : 1.0;
  for (int i = 0; i < 3; ++i) {
    engine::Node* toast = clip.child(kTiers[i].toast);
    if (!toast) continue;
    toast->visible = i == sequence;
    // Below the panel it rises from 60 under its place and leaves 20 downwards; otherwise it drops
    // from 120 above and leaves 30 upwards. Under the panel, t 0 gives y 772 at scale 0.525, t 46
    // gives 712 at 0.75, and t 59 gives 732 at alpha 0. The back ease briefly overshoots the
    // resting place.
    toast->y = below ? restY + 60 * (1 - engine::backEaseOut(in)) + 20 * out
                     : restY - 120 * (1 - engine::backEaseOut(in)) - 30 * out;
    toast->scaleX = toast->scaleY = size * (0.7 + 0.3 * engine::backEaseOut(in));
    toast->alpha = 1 - out;
  }
}

}  // namespace

// The panel starts at its hidden height and waits for other code to move it. The cover goes in at
// index 0, beneath everything else, so the button above it can still be pressed.
engine::NodePtr makeResultPanel(const StageArt& stage) {
  // The panel comes after the tenth shot or when the clock runs out: a title true of both.
  PanelDef def{.name = names::kResultPanel,
               .title = "STAGE RESULTS",
               .x = layout::kScreenWidth / 2,
               .y = place::kResultHiddenY,
               .width = kPanelWidth,
               .height = kPanelHeight,
               .veilAt = engine::Vec2{layout::kScreenWidth / 2, layout::kResultY}};
  engine::NodePtr panel = makePanel(def);
  // The panel is modal: once on screen its clear cover takes every touch meant for the stage.
  panel->addChildAt(draw::clearArea("blocker", box(-layout::kScreenWidth / 2, -layout::kScreenHeight / 2,
                                                   layout::kScreenWidth, layout::kScreenHeight)),
                    0);

  LabelDef name{.text = stageTitle(stage), .y = -188, .size = 22, .color = palette::kMuted};
  panel->addChild(makeLabel(name));
  LabelDef score{
      .name = names::kFinalScoreText, .text = "0", .y = -116, .width = 320, .size = 96, .color = palette::kGoldLight};
  panel->addChild(makeLabel(score));
  LabelDef points{.text = "POINTS", .y = -50, .size = 18, .color = palette::kMuted};
  panel->addChild(makeLabel(points));
  LabelDef time{.name = names::kFinalTimeText, .y = -20, .width = 240, .size = 22, .color = palette::kCream};
  panel->addChild(makeLabel(time));

  addMedals(*panel);
  addCoins(*panel);
  // Stage 10 and above get no hint.
  if (stage.stage < 10) panel->addChild(makeNextStageHint());
  panel->addChild(makeBadge());

  // Spans 199 to 277, between the coin row that ends at 188 and the panel's edge at 295.
  panel->addChild(makeContinueButton({.y = 238, .height = 78, .labelSize = 30}));
  return panel;
}

engine::NodePtr makeMedalToast() {
  // The clip stands at y 0, so the heights set in poseToast compare directly with the panel's. The
  // pose is handed over before the toasts are added, a state its null check allows for.
  engine::ClipPtr clip = makeMedalNoticeClip(kToastLength, {layout::kScreenWidth / 2, 0}, poseToast);
  for (const Tier& tier : kTiers) clip->addChild(makeToast(tier));
  return clip;
}

}  // namespace assets::stages
