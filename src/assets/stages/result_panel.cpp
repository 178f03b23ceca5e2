#include "assets/stages/result_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/kit/button.h"
#include "assets/kit/coin.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/scene_parts.h"
#include "assets/stages/stage_layout.h"
#include "engine/clip.h"
#include "engine/tween.h"

namespace assets::stages {
namespace {

using engine::DrawItem;

constexpr double kPanelWidth = 640, kPanelHeight = 590;
constexpr double kMedalY = 56;
constexpr double kMedalSpacing = 124;
constexpr double kMedalRadius = 34;
constexpr double kHintY = -25;  // where a timed stage's time would stand; scored stages have none
constexpr double kToastBelowPanelY = 712;

struct Tier {
  MedalTier tier;
  const char* icon;   // the panel's icon
  const char* toast;  // the toast's sequence
  const char* title;
  int threshold;
  int coins;
};
constexpr Tier kTiers[3] = {{MedalTier::Bronze, "med1", "bronze", "BRONZE MEDAL", 30, 25},
                            {MedalTier::Silver, "med2", "silver", "SILVER MEDAL", 60, 25},
                            {MedalTier::Gold, "med3", "gold", "GOLD MEDAL", 90, 50}};

engine::NodePtr makeBadge() {
  engine::NodePtr badge = engine::makeSprite("new1");
  badge->x = 212;
  badge->y = -120;
  badge->rotation = 12;
  badge->alpha = 0;
  std::vector<DrawItem> items;
  draw::addShadow(items, draw::star(0, 0, 74, 56), 5);
  items.push_back(draw::solid(draw::star(0, 0, 74, 56), palette::kRed));
  items.push_back(draw::solid(draw::circle(0, 0, 50), palette::kRedDark));
  items.push_back(draw::solid(draw::circle(0, -2, 48), palette::kRed));
  badge->addChild(draw::shape("burst", std::move(items)));
  LabelDef text;
  text.text = "NEW\nBEST!";
  text.size = 22;
  text.height = 56;
  text.y = -2;
  addShadowedLabel(*badge, text, palette::kRedDark, 2);
  return badge;
}

void addMedals(engine::Node& panel) {
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * kMedalSpacing;
    MedalDef slot;
    slot.name = std::string("slot") + std::to_string(i + 1);
    slot.tier = MedalTier::None;
    slot.x = x;
    slot.y = kMedalY;
    slot.radius = kMedalRadius;
    panel.addChild(makeMedal(slot));
  }
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * kMedalSpacing;
    MedalDef medal;
    medal.name = kTiers[i].icon;
    medal.tier = kTiers[i].tier;
    medal.x = x;
    medal.y = kMedalY;
    medal.radius = kMedalRadius;
    engine::NodePtr node = makeMedal(medal);
    node->alpha = 0;
    panel.addChild(std::move(node));
    LabelDef need;
    need.text = std::to_string(kTiers[i].threshold) + " PTS";
    need.x = x;
    need.y = kMedalY + 54;
    need.size = 16;
    need.color = palette::kMuted;
    panel.addChild(makeLabel(need));
  }
}

void addCoins(engine::Node& panel) {
  const double y = 160;
  std::vector<DrawItem> well = {draw::solid(draw::roundRect(0, y, 520, 56, 28), palette::kNavyDeep.withAlpha(0.7))};
  panel.addChild(draw::shape("coinWell", std::move(well)));
  engine::NodePtr coin = makeCoinIcon("coin", 17);
  coin->x = -226;
  coin->y = y;
  panel.addChild(std::move(coin));
  // cash1 counts what the stage has paid over every run, not this run's coins.
  LabelDef caption;
  caption.text = "THIS STAGE'S COINS";
  caption.align = engine::TextAlign::Left;
  caption.x = -198;
  caption.y = y - 9;
  caption.size = 18;
  caption.width = 230;
  caption.color = palette::kCream;
  panel.addChild(makeLabel(caption));
  LabelDef span = caption;
  span.text = "all your runs together";
  span.y = y + 13;
  span.size = 14;
  span.color = palette::kMuted;
  engine::TextPtr spanText = makeLabel(span);
  spanText->mouseEnabled = false;
  panel.addChild(std::move(spanText));
  LabelDef cash;
  cash.name = "cash1";
  cash.text = "0/100";
  cash.align = engine::TextAlign::Right;
  cash.x = 236;
  cash.y = y;
  cash.size = 30;
  cash.width = 200;
  cash.color = palette::kGoldLight;
  panel.addChild(makeLabel(cash));
}

engine::NodePtr makeToast(const Tier& tier) {
  engine::NodePtr toast = engine::makeSprite(tier.toast);
  toast->visible = false;
  std::vector<DrawItem> items;
  const engine::Path pill = draw::roundRect(0, 0, 460, 84, 42);
  draw::addShadow(items, pill, 8, 1.3);
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.94)));
  items.push_back(draw::outline(draw::roundRect(0, 0, 450, 74, 37), palette::kGold, 3));
  toast->addChild(draw::shape("pill", std::move(items)));
  MedalDef medal;
  medal.tier = tier.tier;
  medal.x = -180;
  medal.y = 10;
  medal.radius = 24;
  toast->addChild(makeMedal(medal));
  LabelDef title;
  title.text = tier.title;
  title.align = engine::TextAlign::Left;
  title.x = -140;
  title.size = 28;
  title.width = 250;
  title.color = palette::kWhite;
  toast->addChild(makeLabel(title));
  CoinDisplayDef coins;
  coins.amount = "+" + std::to_string(tier.coins);
  coins.x = 138;
  coins.radius = 15;
  coins.textSize = 28;
  coins.textWidth = 70;
  coins.textColor = palette::kGoldLight;
  toast->addChild(makeCoinDisplay(coins));
  return toast;
}

// Below 30 points no medal icon is up, and that is when the player needs to hear what opens
// the next stage; the hint watches the icons the live result handler sets.
void poseNextStageHint(engine::Clip& hint, int) {
  const engine::Node* panel = hint.parent();
  bool medal = false;
  for (const Tier& tier : kTiers) {
    const engine::Node* icon = panel ? panel->child(tier.icon) : nullptr;
    if (icon && icon->alpha > 0) medal = true;
  }
  hint.visible = !medal;
}

engine::NodePtr makeNextStageHint() {
  engine::ClipPtr hint = draw::everyTick("nextStageHint");
  hint->y = kHintY;
  hint->mouseEnabled = false;
  hint->mouseChildren = false;
  std::vector<DrawItem> items = {draw::solid(draw::roundRect(0, 0, 360, 26, 13), palette::kRedDark.withAlpha(0.55))};
  hint->addChild(draw::shape("plate", std::move(items)));
  LabelDef text;
  text.text = "30 POINTS OPEN THE NEXT STAGE";
  text.size = 15;
  text.color = palette::kCream;
  hint->addChild(makeLabel(text));
  draw::takeNoInput(*hint);
  hint->setPose(poseNextStageHint);
  return hint;
}

// While the result panel is up a toast slides in below it, never over its title or score.
bool resultPanelUp(const engine::Clip& toast) {
  const engine::Node* root = toast.parent();
  const engine::Node* panel = root ? root->child(names::kResultPanel) : nullptr;
  return panel && panel->y == layout::kResultY;
}

void poseToast(engine::Clip& clip, int frame) {
  const int sequence = frame <= 1 ? -1 : (frame - 2) / kToastLength;
  const int t = frame <= 1 ? 0 : (frame - 2) % kToastLength;
  const double in = std::clamp(t / 12.0, 0.0, 1.0);
  const double out = std::clamp((t - 46) / 13.0, 0.0, 1.0);
  const bool below = resultPanelUp(clip);
  const double restY = below ? kToastBelowPanelY : place::kMedalToast.y;
  const double size = below ? 0.75 : 1.0;
  for (int i = 0; i < 3; ++i) {
    engine::Node* toast = clip.child(kTiers[i].toast);
    if (!toast) continue;
    toast->visible = i == sequence;
    toast->y = below ? restY + 60 * (1 - engine::backEaseOut(in)) + 20 * out
                     : restY - 120 * (1 - engine::backEaseOut(in)) - 30 * out;
    toast->scaleX = toast->scaleY = size * (0.7 + 0.3 * engine::backEaseOut(in));
    toast->alpha = 1 - out;
  }
}

}  // namespace

engine::NodePtr makeResultPanel(const StageArt& stage) {
  PanelDef def;
  def.name = names::kResultPanel;
  // The panel comes after the tenth shot or when the clock runs out: a title true of both.
  def.title = "STAGE RESULTS";
  def.x = layout::kScreenWidth / 2;
  def.y = place::kResultHiddenY;
  def.width = kPanelWidth;
  def.height = kPanelHeight;
  def.veilAt = engine::Vec2{layout::kScreenWidth / 2, layout::kResultY};
  engine::NodePtr panel = makePanel(def);
  // The panel is modal: once on screen its clear cover takes every touch meant for the stage.
  panel->addChildAt(draw::clearArea("blocker", box(-layout::kScreenWidth / 2, -layout::kScreenHeight / 2,
                                                   layout::kScreenWidth, layout::kScreenHeight)),
                    0);

  LabelDef name;
  name.text = stageTitle(stage);
  name.y = -188;
  name.size = 22;
  name.color = palette::kMuted;
  panel->addChild(makeLabel(name));
  LabelDef score;
  score.name = "finalscore1";
  score.text = "0";
  score.y = -116;
  score.size = 96;
  score.width = 320;
  score.color = palette::kGoldLight;
  panel->addChild(makeLabel(score));
  LabelDef points;
  points.text = "POINTS";
  points.y = -50;
  points.size = 18;
  points.color = palette::kMuted;
  panel->addChild(makeLabel(points));
  LabelDef time;
  time.name = "finaltime1";
  time.y = -20;
  time.size = 22;
  time.width = 240;
  time.color = palette::kCream;
  panel->addChild(makeLabel(time));

  addMedals(*panel);
  addCoins(*panel);
  if (stage.stage < 10) panel->addChild(makeNextStageHint());
  panel->addChild(makeBadge());

  ButtonDef next;
  next.name = "menuF1";
  next.label = "CONTINUE";
  next.icon = Icon::Play;
  next.y = 238;
  next.width = 300;
  next.height = 78;
  next.labelSize = 30;
  next.style = buttons::kGreen;
  panel->addChild(makeButton(next));
  return panel;
}

engine::NodePtr makeMedalToast() {
  engine::ClipPtr clip = engine::makeClip("medalNotif1", kToastFrames);
  clip->x = layout::kScreenWidth / 2;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  for (const Tier& tier : kTiers) clip->addChild(makeToast(tier));
  clip->setPose(poseToast);
  clip->setFrameScript(1, [](engine::Clip& c) { c.stop(); });
  for (int i = 0; i < 3; ++i) {
    const std::string label = std::string(kTiers[i].toast) + "1";
    const int first = 2 + i * kToastLength;
    clip->setLabel(label, first);
    clip->setFrameScript(first + kToastLength - 1, [](engine::Clip& c) { c.gotoAndStop(1); });
  }
  return clip;
}

}  // namespace assets::stages
