#include "assets/stages/result_panel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/coin.h"
#include "assets/kit/draw.h"
#include "assets/kit/icon.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/medal_notice.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/result_parts.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/scene_parts.h"
#include "assets/stages/stage_end.h"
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
constexpr double kHintY = -22;  // where a timed stage's time would stand; scored stages have none
constexpr double kCoinsY = 164;
constexpr double kTitleY = -kPanelHeight / 2 + 42;  // the middle of the title band

// A medal as the panel shows it; its toast is the sprite named by the medal's word.
struct Tier {
  MedalTier tier;
  const char* icon;  // the panel's icon
  numbers::Medal rule;
  engine::Color colour;
};
constexpr Tier kTiers[] = {{MedalTier::Bronze, names::kMedalIcon1, numbers::kMedals[0], palette::kBronzeLight},
                           {MedalTier::Silver, names::kMedalIcon2, numbers::kMedals[1], palette::kSilverLight},
                           {MedalTier::Gold, names::kMedalIcon3, numbers::kMedals[2], palette::kGold}};
static_assert(std::size(kTiers) == numbers::kMedals.size());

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

// Each medal with the points it takes below it; a tier this score reached keeps a ring and a
// tick of its own, since the rules light only the highest medal, and one paid in this run
// carries a "NEW" tag.
void addMedals(engine::Node& panel) {
  addMedalRow(panel, {.y = kMedalY, .gap = kMedalSpacing, .radius = kMedalRadius, .slotName = "slot"},
              [](engine::Node& p, int medal, double x) {
                const Tier& tier = kTiers[medal];
                const std::string n = std::to_string(medal + 1);
                std::vector<DrawItem> ring = {draw::outline(draw::circle(x, kMedalY, kMedalRadius + 7), tier.colour, 5),
                                              draw::solid(draw::circle(x + 30, kMedalY + 26, 15), palette::kGreenDark),
                                              draw::solid(draw::circle(x + 30, kMedalY + 25, 13), palette::kGreen)};
                for (DrawItem& i : iconItems(Icon::Check, x + 30, kMedalY + 25, 16, palette::kWhite)) {
                  ring.push_back(std::move(i));
                }
                engine::NodePtr reached = draw::shape("reached" + n, std::move(ring));
                reached->visible = false;
                p.addChild(std::move(reached));
                LabelDef need{.name = "need" + n,
                              .text = std::to_string(tier.rule.score) + " PTS",
                              .x = x,
                              .y = kMedalY + 54,
                              .size = 21,
                              .color = palette::kMuted};
                p.addChild(makeLabel(need));
                engine::NodePtr tag = engine::makeSprite("won" + n);
                tag->x = x - 34;
                tag->y = kMedalY - 40;
                tag->rotation = -12;
                tag->visible = false;
                tag->addChild(draw::shape("pill", {draw::solid(draw::roundRect(0, 0, 66, 30, 15), palette::kRed)}));
                tag->addChild(makeLabel({.name = "newTag", .text = "NEW", .width = 60, .size = 21}));
                p.addChild(std::move(tag));
              });
}

// What this run paid beside what the stage has paid over every run (cash1, as the rules write it).
void addCoins(engine::Node& panel) {
  const double y = kCoinsY;
  std::vector<DrawItem> well = {draw::solid(draw::roundRect(0, y, 580, 64, 32), palette::kNavyDeep.withAlpha(0.7))};
  panel.addChild(draw::shape("coinWell", std::move(well)));
  engine::NodePtr coin = makeCoinIcon("coin", 18);
  coin->x = -258;
  coin->y = y;
  panel.addChild(std::move(coin));
  LabelDef caption{.name = "runCaption",
                   .text = "THIS RUN",
                   .x = -230,
                   .y = y,
                   .size = 21,
                   .color = palette::kCream,
                   .align = engine::TextAlign::Left};
  panel.addChild(makeLabel(caption));
  LabelDef run{.name = "runPaid",
               .text = "+0",
               .x = -112,
               .y = y,
               .width = 110,
               .size = 30,
               .color = palette::kGoldLight,
               .align = engine::TextAlign::Left};
  panel.addChild(makeLabel(run));
  LabelDef total{.name = "totalCaption",
                 .text = "STAGE TOTAL",
                 .x = 128,
                 .y = y,
                 .size = 21,
                 .color = palette::kMuted,
                 .align = engine::TextAlign::Right};
  panel.addChild(makeLabel(total));
  // Empty until the live result handler first writes it, so the first value read is the
  // stage's total as this run found it.
  LabelDef cash{.name = names::kEarningsText,
                .text = "",
                .x = 272,
                .y = y,
                .width = 140,
                .size = 30,
                .color = palette::kGoldLight,
                .align = engine::TextAlign::Right};
  panel.addChild(makeLabel(cash));
}

engine::NodePtr makeToast(const Tier& tier) {
  engine::NodePtr toast = engine::makeSprite(tier.rule.word);
  toast->visible = false;
  std::vector<DrawItem> items;
  const engine::Path pill = draw::roundRect(0, 0, 460, 84, 42);
  draw::addShadow(items, pill, 8, 1.3);
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.94)));
  items.push_back(draw::outline(draw::roundRect(0, 0, 450, 74, 37), palette::kGold, 3));
  toast->addChild(draw::shape("pill", std::move(items)));
  MedalDef medal{.tier = tier.tier, .x = -180, .y = 10, .radius = 24};
  toast->addChild(makeMedal(medal));
  LabelDef title{.text = std::string(tier.rule.caps) + " MEDAL",
                 .x = -140,
                 .width = 250,
                 .size = 28,
                 .color = palette::kWhite,
                 .align = engine::TextAlign::Left};
  toast->addChild(makeLabel(title));
  CoinDisplayDef coins{.name = "coins",
                       .amount = "+" + std::to_string(tier.rule.coins),
                       .x = 138,
                       .radius = 15,
                       .textSize = 28,
                       .textWidth = 70,
                       .textColor = palette::kGoldLight};
  toast->addChild(makeCoinDisplay(coins));
  return toast;
}

// Below the unlock score no medal icon is up, and that is when the player needs to hear what opens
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

engine::NodePtr makeNextStageHint() {
  engine::ClipPtr hint = draw::everyTick("nextStageHint");
  hint->y = kHintY;
  hint->mouseEnabled = false;
  hint->mouseChildren = false;
  std::vector<DrawItem> items = {draw::solid(draw::roundRect(0, 0, 470, 32, 16), palette::kRedDark.withAlpha(0.55))};
  hint->addChild(draw::shape("plate", std::move(items)));
  LabelDef text{.name = "hintText",
                .text = std::to_string(numbers::kUnlockScore) + " POINTS OPEN THE NEXT STAGE",
                .size = 21,
                .color = palette::kCream};
  hint->addChild(makeLabel(text));
  draw::takeNoInput(*hint);
  hint->setPose(poseNextStageHint);
  return hint;
}

// The toast rises into its place below the top bar and fades where it stands, so it never
// crosses the bar; once the result panel is due it gives way whole, and the panel says what
// was won itself.
void poseToast(engine::Clip& clip, int sequence, int t) {
  const engine::Node* root = clip.parent();
  const bool giveWay = root && resultPanelDue(*root);
  const double in = engine::backEaseOut(std::clamp(t / 12.0, 0.0, 1.0));
  const double out = std::clamp((t - 46) / 13.0, 0.0, 1.0);
  for (int i = 0; i < static_cast<int>(std::size(kTiers)); ++i) {
    engine::Node* toast = clip.child(kTiers[i].rule.word);
    if (!toast) continue;
    toast->visible = i == sequence && !giveWay;
    toast->y = place::kMedalToast.y + 50 * (1 - in);
    toast->scaleX = toast->scaleY = 0.8 + 0.2 * in;
    toast->alpha = std::min(1.0, t / 4.0) * (1 - out);
  }
}

constexpr const char* kTenOfTen = "TEN OF TEN SHOTS";

void setText(engine::Node& panel, const char* name, const std::string& text) {
  if (engine::Text* t = engine::asText(panel.child(name)); t && t->text != text) t->text = text;
}

struct Story {
  std::optional<int> totalAtStart;         // cash1 as the run found it
  int shots = -1, total = -1, score = -1;  // what the lines were last told from
};

std::string endTitle(int shots) {
  if (shots >= frames::kShots) return kTenOfTen;
  const int unused = frames::kShots - shots;
  return "TIME UP: " + std::to_string(unused) + (unused == 1 ? " SHOT UNUSED" : " SHOTS UNUSED");
}

// Tells the panel's own lines from what the rules' texts and the stage's clips already hold:
// how the stage ended, what this run paid, which tiers the score reached.
void tellStory(engine::Clip& clip, Story& story) {
  engine::Node* panel = clip.parent();
  const engine::Node* root = panel ? panel->parent() : nullptr;
  if (!root) return;
  const int shots = shotsFired(*root);
  const std::optional<int> total = numberShown(panel->child(names::kEarningsText));
  const int score = numberShown(panel->child(names::kFinalScoreText)).value_or(0);
  if (shots == story.shots && total.value_or(-1) == story.total && score == story.score) return;
  story.shots = shots;
  story.total = total.value_or(-1);
  story.score = score;

  const std::string title = endTitle(shots);
  setText(*panel, "endTitle", title);
  setText(*panel, "endTitleShade", title);
  if (total && !story.totalAtStart) story.totalAtStart = total;
  const int paid = total && story.totalAtStart ? *total - *story.totalAtStart : 0;
  setText(*panel, "runPaid", "+" + std::to_string(paid));

  // Payments climb the tiers in order, so what this run paid is the top of the tiers reached.
  int unpaid = paid;
  for (int i = static_cast<int>(std::size(kTiers)) - 1; i >= 0; --i) {
    const Tier& tier = kTiers[i];
    const std::string n = std::to_string(i + 1);
    const bool reached = score >= tier.rule.score;
    const bool won = reached && unpaid >= tier.rule.coins;
    if (won) unpaid -= tier.rule.coins;
    if (engine::Node* ring = panel->child("reached" + n)) ring->visible = reached;
    if (engine::Node* tag = panel->child("won" + n)) tag->visible = won;
    if (engine::Text* need = engine::asText(panel->child("need" + n))) {
      need->style.color = reached ? palette::kGreenLight : palette::kMuted;
    }
  }
}

engine::NodePtr makeStory() {
  engine::ClipPtr story = draw::everyTick("story");
  story->mouseEnabled = false;
  story->mouseChildren = false;
  auto state = std::make_shared<Story>();
  story->setPose([state](engine::Clip& clip, int) { tellStory(clip, *state); });
  return story;
}

}  // namespace

engine::NodePtr makeResultPanel(const StageArt& stage) {
  // The title band is written by the panel's story, which knows how the stage ended.
  PanelDef def{.name = names::kResultPanel,
               .x = layout::kScreenWidth / 2,
               .y = layout::kResultHiddenY,
               .width = kPanelWidth,
               .height = kPanelHeight,
               .veilAt = engine::Vec2{layout::kScreenWidth / 2, layout::kResultY}};
  engine::NodePtr panel = makePanel(def);
  // The panel is modal: once on screen its clear cover takes every touch meant for the stage.
  panel->addChildAt(draw::clearArea("blocker", box(-layout::kScreenWidth / 2, -layout::kScreenHeight / 2,
                                                   layout::kScreenWidth, layout::kScreenHeight)),
                    0);
  LabelDef title{.name = "endTitle", .text = kTenOfTen, .y = kTitleY, .width = 620, .size = 34};
  LabelDef shade = title;
  shade.name = "endTitleShade";
  shade.color = def.headerLip;
  shade.y += 3;
  panel->addChild(makeLabel(shade));
  panel->addChild(makeLabel(title));

  LabelDef name{.name = "stageName", .text = stageTitle(stage), .y = -190, .size = 22, .color = palette::kMuted};
  panel->addChild(makeLabel(name));
  LabelDef score{
      .name = names::kFinalScoreText, .text = "0", .y = -118, .width = 320, .size = 96, .color = palette::kGoldLight};
  panel->addChild(makeLabel(score));
  LabelDef points{.name = "pointsCaption", .text = "POINTS", .y = -52, .size = 21, .color = palette::kMuted};
  panel->addChild(makeLabel(points));
  LabelDef time{.name = names::kFinalTimeText, .y = -20, .width = 240, .size = 22, .color = palette::kCream};
  panel->addChild(makeLabel(time));

  addMedals(*panel);
  addCoins(*panel);
  if (stage.stage < numbers::kStagesPerCategory) panel->addChild(makeNextStageHint());
  panel->addChild(makeBadge());
  panel->addChild(makeStory());

  panel->addChild(makeContinueButton({.y = 246, .height = 88, .labelSize = 30}));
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
