/*
 * Builds the panel that ends a bonus stage, for timed runs and for hits alike. Both public
 * builders pass the stage's texts and one result line to a shared builder, which lays the caption,
 * the big value, the medals, their requirements, the badge and the continue button on a card. The
 * card starts at its hidden height, and its first frame's script turns the badge and medals
 * transparent.
 */
#include "assets/bonus/bonus_hud.h"

#include <cmath>
#include <vector>

#include "assets/bonus/bonus_cards.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/result_parts.h"
#include "assets/layout.h"
#include "assets/object_names.h"

namespace assets {
namespace {

using engine::DrawItem;
using engine::Path;

using bonus::addMedalTimes;
using bonus::kViewCentre;
using bonus::label;

// The badge starts transparent, tilted by 14 degrees, and its children are placed around its own
// centre.
engine::NodePtr makeNewBestBadge(double x, double y) {
  engine::NodePtr badge = engine::makeSprite(names::kNewBestBadge);
  badge->x = x;
  badge->y = y;
  badge->rotation = 14;
  badge->alpha = 0;
  std::vector<DrawItem> items;
  const Path burst = draw::star(0, 0, 78, 56);
  items.push_back(draw::solid(draw::moved(burst, 0, 4), palette::kShadow));
  Path many;
  // Sixteen corners, 22.5 degrees apart, alternate between radius 74 and 58, which makes a star of
  // eight points. The minus before the cosine puts the first corner at the top, (0, -74).
  for (int i = 0; i < 16; ++i) {
    const double a = i * engine::kPi / 8, r = i % 2 == 0 ? 74 : 58;
    if (i == 0)
      many.moveTo(r * std::sin(a), -r * std::cos(a));
    else
      many.lineTo(r * std::sin(a), -r * std::cos(a));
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

// A result panel as a clip, so that its first frame can hide the medals and the badge again.
engine::ClipPtr makeResultCard(const std::string& title, double width, double height) {
  engine::ClipPtr clip = engine::makeClip(names::kResultPanel, 1);
  clip->x = layout::kScreenWidth / 2;
  clip->y = layout::kResultHiddenY;
  PanelDef def{.name = "card", .title = title, .width = width, .height = height, .veilAt = kViewCentre};
  clip->addChild(makePanel(def));
  // The names are looked up among the clip's own children, so the badge and medals must be added
  // to the clip itself; a name that is not found is skipped.
  clip->setFrameScript(1, [](engine::Clip& c) {
    for (const char* name : {names::kNewBestBadge, names::kMedalIcon1, names::kMedalIcon2, names::kMedalIcon3}) {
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

// Heights are measured from the card's centre. The card is 500 high, so its lower edge is at 250,
// and the button at 196 with radius 38 ends at 234, just inside.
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

engine::ClipPtr makeTimedResultPanel(int stage) {
  return makeResultPanel(bonusStageText(stage), {"YOUR TIME", names::kFinalTimeText, "00:00.0", 360});
}

engine::ClipPtr makeHitsResultPanel() {
  return makeResultPanel(bonusStageText(2),
                         {"HITS IN 2 TOSSES: A HIT BOTTLE FLIES AGAIN", names::kFinalScoreText, "0", 240});
}

}  // namespace assets
