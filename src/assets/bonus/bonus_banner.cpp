#include "assets/bonus/bonus_hud.h"

#include "assets/bonus/bonus_cards.h"
#include "assets/kit/banner.h"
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

}  // namespace assets
