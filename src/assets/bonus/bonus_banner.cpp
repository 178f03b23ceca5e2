/*
 * Builds the two cards that introduce a bonus stage from the texts in bonusStageText. The start
 * banner takes a stage number and carries a start button; the toss card is fixed to stage 2, takes
 * no input and fades out by its own frames. Both lay out the task and the medal lines with the
 * shared bonus helpers.
 */
#include "assets/bonus/bonus_hud.h"

#include <algorithm>

#include "assets/bonus/bonus_cards.h"
#include "assets/kit/banner.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"
#include "assets/object_names.h"

namespace assets {
namespace {

using bonus::addLines;
using bonus::addMedalTimes;
using bonus::kViewCentre;
using bonus::label;

constexpr double kBannerY = 375;
// The first bottle flies on the mover's frame 176; the card is gone a little before it.
constexpr int kTossCardFrames = 165;
// The last 25 frames fade: alpha is 1 up to frame 140, 0.4 at frame 155 and 0 at frame 165.
constexpr int kTossCardFade = 25;

}  // namespace

engine::ClipPtr makeStartBanner(int stage) {
  const BonusStageText& s = bonusStageText(stage);
  PanelDef def{.name = "card", .title = s.title, .width = 760, .height = 440, .veilAt = kViewCentre};
  engine::ClipPtr banner = makeBanner(names::kTimeBanner, {layout::kScreenWidth / 2, kBannerY}, def);
  banner->addChild(label("", "TIMED RUN", 0, -110, 22, palette::kGoldLight));
  addLines(*banner, s.task, -66, 24, palette::kCream);
  addMedalTimes(*banner, s, 30);
  banner->addChild(
      makeStartButton({.label = "TAP TO START THE STOPWATCH", .y = 130, .width = 600, .height = 92, .radius = 46}));
  return banner;
}

engine::ClipPtr makeTossCard() {
  const BonusStageText& s = bonusStageText(2);
  engine::ClipPtr card = draw::untouchableClip("toss_card", kTossCardFrames, {layout::kScreenWidth / 2, 245});
  card->addChild(
      makePanel({.name = "card", .title = s.title, .width = 760, .height = 300, .headerHeight = 70, .titleSize = 34}));
  addLines(*card, s.task, -62, 23, palette::kCream);
  addMedalTimes(*card, s, 40);
  card->addChild(label("", "GET READY: THE FIRST BOTTLE IS ON ITS WAY", 0, 100, 21, palette::kGoldLight));
  draw::takeNoInput(*card);
  // Without this stop the clip could run round to frame 1 and show the card again; stopped here,
  // it stays at alpha 0.
  card->setFrameScript(kTossCardFrames, [](engine::Clip& c) { c.stop(); });
  card->setPose([](engine::Clip& c, int frame) {
    c.alpha = std::clamp(static_cast<double>(kTossCardFrames - frame) / kTossCardFade, 0.0, 1.0);
  });
  return card;
}

}  // namespace assets
