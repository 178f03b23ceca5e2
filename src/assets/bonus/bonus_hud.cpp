#include "assets/bonus/bonus_hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/kit/banner.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/medal_notice.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/result_parts.h"
#include "assets/layout.h"
#include "engine/tween.h"

namespace assets {
namespace {

using engine::DrawItem;
using engine::Path;

constexpr double kHudY = 50;
constexpr double kPanelHiddenY = 1500;  // the veil stays wholly below the view
constexpr double kBannerY = 375;
constexpr engine::Vec2 kViewCentre{layout::kScreenWidth / 2, layout::kResultY};

const std::array<BonusStageText, 4> kStages = {{
    {"FENCE CANS", "Knock all 9 cans and bottles off the\nfence and the barrels, as fast as you can.",
     "11.0 s or less", "12.1 to 15.0 s", "15.1 to 20.0 s", 9},
    {"BOTTLE TOSS", "Bottles fly up from behind the wall.\nEvery hit sends the bottle up again.", "5 hits",
     "3 hits", "1 hit", 2},
    {"TABLE BOTTLES", "Shoot the 6 bottles off the tables.\nThe plates behind them count for nothing.",
     "9.0 s or less", "9.1 to 12.0 s", "12.1 to 15.0 s", 6},
    {"LONG SHOT", "Find the 7 cans and bottles across\nthe valley through your scope.", "8.0 s or less",
     "8.1 to 12.0 s", "12.1 to 15.0 s", 7},
}};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

engine::TextPtr label(const std::string& name, const std::string& text, double x, double y, double size,
                      engine::Color color, double width = 0) {
  LabelDef def{.name = name, .text = text, .x = x, .y = y, .width = width, .size = size, .color = color};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  return t;
}

void addLines(engine::Node& parent, const std::string& text, double y, double size, engine::Color color) {
  const auto all = lines(text);
  for (size_t i = 0; i < all.size(); ++i) parent.addChild(label("", all[i], 0, y + i * size * 1.35, size, color));
}

// A dark pill of the stage's top bar, centred on (0, 0).
engine::NodePtr hudPlate(double width, double height = 58) {
  std::vector<DrawItem> items;
  const Path pill = draw::roundRect(0, 0, width, height, height / 2);
  items.push_back(draw::solid(draw::moved(pill, 0, 3), palette::kShadow));
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.82)));
  items.push_back(draw::outline(pill, palette::kPanelLine, 2));
  return draw::shape("plate", std::move(items));
}

std::vector<DrawItem> stopwatchIcon(double cx, double cy, double r) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(cx, cy - r * 1.2, r * 0.5, r * 0.4, r * 0.1), palette::kGoldDark));
  items.push_back(draw::solid(draw::circle(cx, cy, r), palette::kGoldDark));
  items.push_back(draw::solid(draw::circle(cx, cy, r * 0.78), palette::kCream));
  items.push_back(draw::line(cx, cy, cx, cy - r * 0.55, palette::kInk, r * 0.16));
  items.push_back(draw::line(cx, cy, cx + r * 0.4, cy + r * 0.1, palette::kInk, r * 0.16));
  return items;
}

engine::NodePtr makeNewBestBadge(double x, double y) {
  engine::NodePtr badge = engine::makeSprite("new1");
  badge->x = x;
  badge->y = y;
  badge->rotation = 14;
  badge->alpha = 0;
  std::vector<DrawItem> items;
  const Path burst = draw::star(0, 0, 78, 56);
  items.push_back(draw::solid(draw::moved(burst, 0, 4), palette::kShadow));
  Path many;
  for (int i = 0; i < 16; ++i) {
    const double a = i * engine::kPi / 8, r = i % 2 == 0 ? 74 : 58;
    if (i == 0) many.moveTo(r * std::sin(a), -r * std::cos(a));
    else many.lineTo(r * std::sin(a), -r * std::cos(a));
  }
  many.close();
  items.push_back(draw::solid(std::move(many), palette::kRed));
  items.push_back(draw::solid(draw::circle(0, 0, 52), palette::kRedDark));
  items.push_back(draw::solid(draw::circle(0, -2, 50), palette::kRed));
  badge->addChild(draw::shape("burst", std::move(items)));
  badge->addChild(label("", "NEW", 0, -14, 26, palette::kWhite));
  badge->addChild(label("", "BEST!", 0, 16, 24, palette::kGoldLight));
  return badge;
}

// The medal line of a banner or panel: what each medal takes.
void addMedalTimes(engine::Node& parent, const BonusStageText& s, double y) {
  constexpr double kColumn = 190;
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  const std::string* takes[] = {&s.bronze, &s.silver, &s.gold};
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * kColumn;
    parent.addChild(makeMedal({"", tiers[i], x - 62, y + 6, 15}));
    LabelDef def{.text = *takes[i], .x = x - 40, .y = y + 4, .size = 17, .color = palette::kCream,
                 .align = engine::TextAlign::Left};
    engine::TextPtr t = makeLabel(def);
    t->mouseEnabled = false;
    parent.addChild(t);
  }
}

// A result panel as a clip, so that its first frame can hide the medals and the badge again.
engine::ClipPtr makeResultCard(const std::string& title, double width, double height) {
  engine::ClipPtr clip = engine::makeClip("finish1", 1);
  clip->x = layout::kScreenWidth / 2;
  clip->y = kPanelHiddenY;
  PanelDef def{.name = "card", .title = title, .width = width, .height = height, .veilAt = kViewCentre};
  clip->addChild(makePanel(def));
  clip->setFrameScript(1, [](engine::Clip& c) {
    for (const char* name : {"new1", "med1", "med2", "med3"}) {
      if (engine::Node* n = c.child(name)) n->alpha = 0;
    }
  });
  return clip;
}

// What a result panel shows big: the run's time, or its hits.
struct ResultLine {
  const char* caption;
  const char* name;
  const char* text;  // before the game writes the run's own
  double width;
};

engine::ClipPtr makeResultPanel(const BonusStageText& s, const ResultLine& result) {
  engine::ClipPtr panel = makeResultCard(s.title, 640, 500);
  panel->addChild(label("", result.caption, 0, -128, 22, palette::kMuted));
  panel->addChild(label(result.name, result.text, 0, -76, 68, palette::kGoldLight, result.width));
  addMedalRow(*panel, {.y = 52});
  addMedalTimes(*panel, s, 124);
  panel->addChild(makeNewBestBadge(250, -150));
  panel->addChild(makeContinueButton({.y = 196, .radius = 38}));
  return panel;
}

}  // namespace

const BonusStageText& bonusStageText(int stage) { return kStages[static_cast<size_t>(std::clamp(stage, 1, 4) - 1)]; }

engine::ClipPtr makeStopwatch() {
  engine::ClipPtr clip = draw::untouchableClip("timer1", 1, {layout::kScreenWidth / 2, kHudY});
  clip->addChild(hudPlate(250));
  clip->addChild(draw::shape("icon", stopwatchIcon(-88, 3, 17)));
  LabelDef def{.name = "timer_txt", .text = "00:00.0", .x = 18, .y = 0, .width = 180, .size = 34,
               .color = palette::kGoldLight};
  clip->addChild(makeLabel(def));
  return clip;
}

engine::NodePtr makeMillisecondText() {
  engine::TextPtr t = label("timer_numb", "0", layout::kScreenWidth / 2, 96, 16, palette::kMuted, 120);
  t->visible = false;
  return t;
}

engine::ClipPtr makeStartBanner(int stage) {
  const BonusStageText& s = bonusStageText(stage);
  PanelDef def{.name = "card", .title = s.title, .width = 760, .height = 440, .veilAt = kViewCentre};
  engine::ClipPtr banner = makeBanner("timebanner1", {layout::kScreenWidth / 2, kBannerY}, def);
  banner->addChild(label("", "TIMED RUN", 0, -110, 22, palette::kGoldLight));
  addLines(*banner, s.task, -66, 24, palette::kCream);
  addMedalTimes(*banner, s, 30);
  banner->addChild(
      makeStartButton({.label = "TAP TO START THE STOPWATCH", .y = 130, .width = 600, .height = 92, .radius = 46}));
  return banner;
}

engine::ClipPtr makeTimedResultPanel(int stage) {
  return makeResultPanel(bonusStageText(stage), {"YOUR TIME", "finaltime1", "00:00.0", 360});
}

engine::ClipPtr makeHitsResultPanel() {
  return makeResultPanel(bonusStageText(2), {"BOTTLES HIT", "finalscore1", "0", 240});
}

engine::ClipPtr makeTargetCounter(const std::string& name, int frames) {
  engine::ClipPtr clip = draw::untouchableClip(name, frames, {1168, kHudY});
  clip->addChild(hudPlate(270));
  std::vector<DrawItem> icon;
  art::addCylinder(icon, -118, -96, -18, 14, palette::kTinDark, palette::kTinLight);
  art::addCylinder(icon, -118, -96, -10, 6, art::shade(palette::kCanRed, 0.6), palette::kCanRed);
  icon.push_back(draw::solid(draw::roundRect(-80, 0, 14, 36, 5), palette::kGlassGreen));
  icon.push_back(draw::solid(draw::roundRect(-80, -20, 6, 12, 2), palette::kGlassGreen));
  clip->addChild(draw::shape("icon", std::move(icon)));
  LabelDef def{.name = "count", .text = std::to_string(frames - 1) + " LEFT", .x = 20, .width = 190, .size = 28,
               .color = palette::kWhite};
  clip->addChild(makeLabel(def));
  clip->setPose([frames](engine::Clip& c, int frame) {
    if (auto* t = engine::asText(c.child("count"))) t->text = std::to_string(frames - frame) + " LEFT";
  });
  return clip;
}

engine::ClipPtr makeTossCounter() {
  constexpr int kFrames = 4;
  static constexpr int kTosses = 2;
  engine::ClipPtr clip = draw::untouchableClip("brojac1", kFrames, {1168, kHudY});
  clip->addChild(hudPlate(270));
  std::vector<DrawItem> icon;
  icon.push_back(draw::solid(draw::roundRect(-104, 2, 16, 38, 5), palette::kGlassGreen));
  icon.push_back(draw::solid(draw::roundRect(-104, -20, 7, 12, 2), palette::kGlassGreen));
  icon.push_back(draw::outline(art::ellipse(-104, 0, 26, 12), palette::kGoldLight.withAlpha(0.7), 3));
  clip->addChild(draw::shape("icon", std::move(icon)));
  LabelDef def{.name = "count", .text = "TOSS 0/2", .x = 20, .width = 190, .size = 28};
  clip->addChild(makeLabel(def));
  clip->setPose([](engine::Clip& c, int frame) {
    const int toss = std::min(frame - 1, kTosses);
    if (auto* t = engine::asText(c.child("count"))) t->text = "TOSS " + std::to_string(toss) + "/" + std::to_string(kTosses);
  });
  return clip;
}

engine::NodePtr makeHitsPlate() {
  engine::NodePtr plate = draw::untouchable("hits_plate", {layout::kScreenWidth / 2, kHudY});
  plate->addChild(hudPlate(230));
  plate->addChild(label("", "HITS", -52, 0, 24, palette::kMuted));
  return plate;
}

engine::NodePtr makeHitsText() {
  LabelDef def{.name = "cpuScoreText", .text = "0", .x = layout::kScreenWidth / 2 + 30, .y = kHudY, .width = 110,
               .size = 36, .color = palette::kGoldLight, .align = engine::TextAlign::Left};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  return t;
}

engine::ClipPtr makeMedalNotice() {
  constexpr int kLength = 40;
  const char* const names[] = {"bronze", "silver", "gold"};
  const char* const words[] = {"BRONZE!", "SILVER!", "GOLD!"};
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  const NoticePose pose = [names](engine::Clip& c, int sequence, int t) {
    for (int i = 0; i < 3; ++i) {
      engine::Node* group = c.child(names[i]);
      if (!group) continue;
      const bool on = i == sequence;
      group->alpha = on ? std::clamp((kLength - t) / 10.0, 0.0, 1.0) : 0;
      const double pop = on ? std::max(0.05, engine::backEaseOut(std::min(1.0, t / 12.0))) : 1;
      group->scaleX = group->scaleY = pop;
    }
  };
  engine::ClipPtr clip = makeMedalNoticeClip(kLength, {layout::kScreenWidth / 2, 210}, pose);
  for (int i = 0; i < 3; ++i) {
    engine::NodePtr group = engine::makeSprite(names[i]);
    group->addChild(makeMedal({"", tiers[i], 0, 0, 52}));
    LabelDef word{.text = words[i], .y = 88, .size = 40};
    addOutlinedLabel(*group, word, palette::kNavyDeep, 3);
    group->alpha = 0;
    clip->addChild(std::move(group));
  }
  return clip;
}

engine::NodePtr makeStageMenuButton() { return makeInStageMenuButton(96, kHudY); }

}  // namespace assets
