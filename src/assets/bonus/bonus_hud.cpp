/*
 * Builds the bonus range's top bar and its medal notice. The bar's clocks and counters are a dark
 * pill from hudPlate with an icon and a label on it, placed along the common height kHudY. The
 * target and toss counters show their state through their frame: a pose function rewrites the
 * label from the frame number, so moving the clip to a frame is all it takes to change the count.
 * The notice uses a pose as well, to pop up and fade one medal at a time.
 */
#include "assets/bonus/bonus_hud.h"

#include <algorithm>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_cards.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/game_numbers.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/medal_notice.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/tween.h"

namespace assets {
namespace {

using engine::DrawItem;
using engine::Path;

using bonus::label;

constexpr double kHudY = 50;

// A dark pill of the stage's top bar, centred on (0, 0).
engine::NodePtr hudPlate(double width, double height = 58) {
  // The corner radius is half the height, which gives round ends. The shadow goes first, 3 lower,
  // so only its rim shows below the plate.
  std::vector<DrawItem> items;
  const Path pill = draw::roundRect(0, 0, width, height, height / 2);
  items.push_back(draw::solid(draw::moved(pill, 0, 3), palette::kShadow));
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.82)));
  items.push_back(draw::outline(pill, palette::kPanelLine, 2));
  return draw::shape("plate", std::move(items));
}

// Everything scales with r. The cream face at 0.78 r leaves a gold rim of 0.22 r, and the button
// on top ends at cy - r, where it touches the rim.
std::vector<DrawItem> stopwatchIcon(double cx, double cy, double r) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(cx, cy - r * 1.2, r * 0.5, r * 0.4, r * 0.1), palette::kGoldDark));
  items.push_back(draw::solid(draw::circle(cx, cy, r), palette::kGoldDark));
  items.push_back(draw::solid(draw::circle(cx, cy, r * 0.78), palette::kCream));
  items.push_back(draw::line(cx, cy, cx, cy - r * 0.55, palette::kInk, r * 0.16));
  items.push_back(draw::line(cx, cy, cx + r * 0.4, cy + r * 0.1, palette::kInk, r * 0.16));
  return items;
}

}  // namespace

engine::ClipPtr makeStopwatch() {
  engine::ClipPtr clip = draw::untouchableClip(names::kStageClock, 1, {layout::kScreenWidth / 2, kHudY});
  clip->addChild(hudPlate(250));
  clip->addChild(draw::shape("icon", stopwatchIcon(-88, 3, 17)));
  LabelDef def{.name = names::kStopwatchText,
               .text = "00:00.0",
               .x = 18,
               .y = 0,
               .width = 180,
               .size = 34,
               .color = palette::kGoldLight};
  clip->addChild(makeLabel(def));
  return clip;
}

engine::NodePtr makeMillisecondText() {
  // Placed in screen coordinates under the stopwatch, whose plate ends at y 79. It starts hidden
  // and has to be made visible by whoever wants it.
  engine::TextPtr t = label(names::kStopwatchMillis, "0", layout::kScreenWidth / 2, 96, 16, palette::kMuted, 120);
  t->visible = false;
  return t;
}

// Needs one frame more than there are targets. With 10 frames, frame 1 reads "9 LEFT" and frame 10
// reads "0 LEFT".
engine::ClipPtr makeTargetCounter(const std::string& name, int frames) {
  engine::ClipPtr clip = draw::untouchableClip(name, frames, {1168, kHudY});
  clip->addChild(hudPlate(270));
  std::vector<DrawItem> icon;
  art::addCylinder(icon, -118, -96, -18, 14, palette::kTinDark, palette::kTinLight);
  // The red cylinder covers y -10 to 6 of the tin one's -18 to 14, leaving 8 units of bare tin at
  // both ends.
  art::addCylinder(icon, -118, -96, -10, 6, art::shade(palette::kCanRed, 0.6), palette::kCanRed);
  icon.push_back(draw::solid(draw::roundRect(-80, 0, 14, 36, 5), palette::kGlassGreen));
  icon.push_back(draw::solid(draw::roundRect(-80, -20, 6, 12, 2), palette::kGlassGreen));
  clip->addChild(draw::shape("icon", std::move(icon)));
  LabelDef def{.name = "count",
               .text = std::to_string(frames - 1) + " LEFT",
               .x = 20,
               .width = 190,
               .size = 28,
               .color = palette::kWhite};
  clip->addChild(makeLabel(def));
  // frames is captured by value because the pose runs after this function has returned.
  clip->setPose([frames](engine::Clip& c, int frame) {
    if (auto* t = engine::asText(c.child("count"))) t->text = std::to_string(frames - frame) + " LEFT";
  });
  return clip;
}

engine::ClipPtr makeTossCounter() {
  constexpr int kFrames = 4;
  // Static because std::min takes it by reference inside a lambda that captures nothing; a plain
  // local constant could not be used there.
  static constexpr int kTosses = 2;
  engine::ClipPtr clip = draw::untouchableClip(names::kShotCounter, kFrames, {1168, kHudY});
  clip->addChild(hudPlate(270));
  std::vector<DrawItem> icon;
  icon.push_back(draw::solid(draw::roundRect(-104, 2, 16, 38, 5), palette::kGlassGreen));
  icon.push_back(draw::solid(draw::roundRect(-104, -20, 7, 12, 2), palette::kGlassGreen));
  icon.push_back(draw::outline(art::ellipse(-104, 0, 26, 12), palette::kGoldLight.withAlpha(0.7), 3));
  clip->addChild(draw::shape("icon", std::move(icon)));
  LabelDef def{.name = "count", .text = "TOSS 0/2", .x = 20, .width = 190, .size = 28};
  clip->addChild(makeLabel(def));
  clip->setPose([](engine::Clip& c, int frame) {
    // Frame 1 shows 0, frame 2 shows 1 and frame 3 shows 2. Frame 4 would give 3, so the count is
    // held at 2.
    const int toss = std::min(frame - 1, kTosses);
    if (auto* t = engine::asText(c.child("count")))
      t->text = "TOSS " + std::to_string(toss) + "/" + std::to_string(kTosses);
  });
  return clip;
}

engine::NodePtr makeHitsPlate() {
  engine::NodePtr plate = draw::untouchable("hits_plate", {layout::kScreenWidth / 2, kHudY});
  plate->addChild(hudPlate(230));
  plate->addChild(label("", "HITS", -52, 0, 24, palette::kMuted));
  return plate;
}

// The number for makeHitsPlate, built as a separate node. Both use screen coordinates, so they
// line up only under parents with the same origin. Left alignment keeps the first digit in place
// as the number grows.
engine::NodePtr makeHitsText() {
  LabelDef def{.name = names::kScoreText,
               .text = "0",
               .x = layout::kScreenWidth / 2 + 30,
               .y = kHudY,
               .width = 110,
               .size = 36,
               .color = palette::kGoldLight,
               .align = engine::TextAlign::Left};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  return t;
}

engine::ClipPtr makeMedalNotice() {
  constexpr int kLength = 40;
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  // sequence is the medal's index, 0 for bronze to 2 for gold, and t the frame within its showing.
  // The groups are found by the words in kMedals, which the loop below uses as their names.
  const NoticePose pose = [](engine::Clip& c, int sequence, int t) {
    for (int i = 0; i < 3; ++i) {
      engine::Node* group = c.child(numbers::kMedals[static_cast<size_t>(i)].word);
      if (!group) continue;
      const bool on = i == sequence;
      // Opaque up to t = 30, then fading over 10 frames: 0.5 at t = 35 and 0 at t = 40. Groups
      // other than the current one are hidden.
      group->alpha = on ? std::clamp((kLength - t) / 10.0, 0.0, 1.0) : 0;
      // Grows over the first 12 frames, overshooting a little before it settles at 1. The floor of
      // 0.05 keeps the scale from reaching 0 at the start.
      const double pop = on ? std::max(0.05, engine::backEaseOut(std::min(1.0, t / 12.0))) : 1;
      group->scaleX = group->scaleY = pop;
    }
  };
  engine::ClipPtr clip = makeMedalNoticeClip(kLength, {layout::kScreenWidth / 2, 210}, pose);
  for (int i = 0; i < 3; ++i) {
    const numbers::Medal& medal = numbers::kMedals[static_cast<size_t>(i)];
    engine::NodePtr group = engine::makeSprite(medal.word);
    group->addChild(makeMedal({"", tiers[i], 0, 0, 52}));
    LabelDef word{.text = std::string(medal.caps) + "!", .y = 88, .size = 40};
    addOutlinedLabel(*group, word, palette::kNavyDeep, 3);
    // Hidden until the pose first picks this group.
    group->alpha = 0;
    clip->addChild(std::move(group));
  }
  return clip;
}

engine::NodePtr makeStageMenuButton() { return makeInStageMenuButton(96, kHudY); }

}  // namespace assets
