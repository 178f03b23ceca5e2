/*
 * Builds the stage's heads-up display: the menu button, shot counter, score and clock. The counter
 * and the clock are clips whose frame number is their state: a pose function turns the frame into
 * rounds or seconds left, then updates children it finds by name. Those names must therefore match
 * between the make and pose functions, since a child that isn't found is skipped without an error.
 * The score is a fixed plate with a separate text node over it.
 */
#include "assets/stages/hud.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/stage_layout.h"
#include "engine/clip.h"
#include "engine/text.h"

namespace assets::stages {
namespace {

using engine::DrawItem;
using engine::Path;

constexpr int kTicksPerSecond = 60;
constexpr int kWarnSeconds = 5;
constexpr double kPlateHeight = 62;
constexpr double kRoundSpacing = 24;
constexpr double kFirstRoundX = -134;
constexpr double kDialX = -58;
constexpr double kDialRadius = 20;

// An opaque dark pill: clouds and sky never show through the numbers.
DrawItem plate(double width, double height) {
  return draw::solid(draw::roundRect(0, 0, width, height, height / 2), palette::kNavyDeep);
}

// The index counts from 1, as in poseCounter. Round 1 stands at -134 and round 10 at -134 + 9 * 24
// = 82, short of the number's box, which begins at 102.
engine::NodePtr makeRound(int index) {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(0, 6, 12, 24, 3), palette::kGoldDark));
  items.push_back(draw::solid(draw::roundRect(-1, 5, 8, 20, 2), palette::kGold));
  items.push_back(draw::solid(draw::roundRect(0, 18, 14, 4, 1.5), palette::kGoldDark));
  Path tip;
  tip.moveTo(-6, -6).lineTo(6, -6).cubicTo(6, -14, 2, -19, 0, -20).cubicTo(-2, -19, -6, -14, -6, -6).close();
  items.push_back(draw::solid(std::move(tip), palette::kBronze));
  items.push_back(draw::line(-2.5, -8, -1.5, -15, palette::kBronzeLight, 2));
  engine::NodePtr round = draw::shape("round" + std::to_string(index), std::move(items));
  round->x = kFirstRoundX + (index - 1) * kRoundSpacing;
  return round;
}

void poseCounter(engine::Clip& clip, int frame) {
  const int left = roundsLeft(frame);
  for (int i = 1; i <= frames::kShots; ++i) {
    // Rounds dim from the right: with 7 left, 1 to 7 stay bright and 8 upwards fade to 0.2.
    if (engine::Node* round = clip.child("round" + std::to_string(i))) round->alpha = i <= left ? 1 : 0.2;
  }
  if (engine::Text* count = engine::asText(clip.child("left"))) {
    count->text = std::to_string(left);
    count->style.color = left == 0 ? palette::kRedLight : palette::kWhite;
  }
}

// Starts at the top of the dial, -90 degrees, so a fraction of 0.25 spans -90 to 0. Zero or less
// gives an empty path, and anything above 1 is held to one full turn.
engine::Path dialArc(double fraction) {
  Path p;
  if (fraction <= 0) return p;
  p.arc(kDialX, 0, kDialRadius, -90, -90 + 360 * std::min(fraction, 1.0));
  return p;
}

void poseClock(engine::Clip& clip, int frame) {
  const int seconds = clockSecondsLeft(frame);
  // Compares ticks, not the rounded seconds: at exactly 300 ticks left the clock reads 5 in white,
  // and one tick later it still reads 5 but turns red.
  const bool hurry = (frames::kStageClock - frame) < kWarnSeconds * kTicksPerSecond;
  // Frames count from 1, so dividing by kStageClock - 1 gives a full dial on frame 1 and exactly 0
  // on the last.
  const double fraction = static_cast<double>(frames::kStageClock - frame) / (frames::kStageClock - 1);
  if (engine::Node* hand = clip.child("hand")) {
    // Without this, each pose would add another arc over the longer ones before it, and the dial
    // would never appear to shrink.
    hand->graphics.clear();
    if (fraction > 0)
      hand->graphics.push_back(draw::outline(dialArc(fraction), hurry ? palette::kRed : palette::kGreenLight, 7));
  }
  if (engine::Node* warn = clip.child("warn")) warn->visible = hurry;
  if (engine::Text* text = engine::asText(clip.child("seconds"))) {
    text->text = std::to_string(seconds);
    text->style.color = hurry ? palette::kRedLight : palette::kWhite;
  }
}

}  // namespace

int clockSecondsLeft(int frame) {
  const int left = frames::kStageClock - std::clamp(frame, 1, frames::kStageClock);
  // Rounds up, so a part of a second still counts: 61 ticks read 2, 60 down to 1 read 1, and 0
  // appears only on the last frame.
  return (left + kTicksPerSecond - 1) / kTicksPerSecond;
}

// Frame 1 is the full magazine and frame kShots the last round; any frame outside that range means
// none left.
int roundsLeft(int frame) { return frame >= 1 && frame <= frames::kShots ? frames::kShots + 1 - frame : 0; }

engine::NodePtr makeMenuButton() {
  engine::NodePtr button = makeInStageMenuButton(place::kMenuButton.x, place::kMenuButton.y);
  // The button takes the taps of its lettering; the lettering itself is no target.
  for (const engine::NodePtr& c : button->children()) draw::takeNoInput(*c);
  return button;
}

engine::NodePtr makeShotCounter() {
  engine::ClipPtr clip = draw::untouchableClip(names::kShotCounter, frames::kShotCounter, place::kShotCounter);
  clip->addChild(draw::shape("plate", {plate(330, kPlateHeight)}));
  for (int i = 1; i <= frames::kShots; ++i) clip->addChild(makeRound(i));
  LabelDef count{.name = "left", .text = std::to_string(frames::kShots), .x = 128, .width = 52, .size = 30};
  clip->addChild(makeLabel(count));
  clip->setPose(poseCounter);
  return clip;
}

engine::NodePtr makeScorePlate() {
  engine::NodePtr node = draw::untouchable("score_plate", place::kScore);
  node->addChild(
      draw::shape("plate", {draw::solid(draw::roundRect(0, 0, 200, 92, 26), palette::kNavyDeep),
                            draw::outline(draw::roundRect(0, 0, 192, 84, 22), palette::kGold.withAlpha(0.5), 2)}));
  LabelDef caption{.name = "caption", .text = "SCORE", .y = -28, .size = 21, .color = palette::kGoldLight};
  node->addChild(makeLabel(caption));
  return node;
}

// Stands apart from the plate and is placed in the parent's coordinates, so it repeats
// place::kScore. The 12 lowers it to clear the caption, which sits 28 above the plate's middle.
engine::NodePtr makeScoreText() {
  LabelDef def{.name = names::kScoreText,
               .text = "0",
               .x = place::kScore.x,
               .y = place::kScore.y + 12,
               .width = 190,
               .size = 50};
  return makeLabel(def);
}

engine::NodePtr makeStageClock() {
  engine::ClipPtr clip = draw::untouchableClip(names::kStageClock, frames::kStageClock, place::kClock);
  clip->addChild(draw::shape("plate", {plate(190, kPlateHeight)}));
  // Inset by 2 on each side with a stroke of 4, so the red rim ends flush with the plate's edge.
  // poseClock shows it only in the closing seconds.
  clip->addChild(draw::shape(
      "warn", {draw::outline(draw::roundRect(0, 0, 186, kPlateHeight - 4, kPlateHeight / 2 - 2), palette::kRed, 4)}));
  clip->addChild(
      draw::shape("dial", {draw::solid(draw::circle(kDialX, 0, kDialRadius + 6), palette::kNavyDeep),
                           draw::outline(draw::circle(kDialX, 0, kDialRadius), palette::kWhite.withAlpha(0.18), 7),
                           draw::solid(draw::roundRect(kDialX, -kDialRadius - 9, 10, 6, 2), palette::kSteelLight)}));
  // Left empty because poseClock draws the arc; it follows the dial so that the arc lies over the
  // faint track.
  clip->addChild(draw::shape("hand", {}));
  LabelDef seconds{.name = "seconds", .text = "15", .x = 4, .width = 60, .size = 36};
  clip->addChild(makeLabel(seconds));
  LabelDef unit{.name = "unit", .text = "SEC", .x = 64, .y = 4, .size = 21, .color = palette::kMuted};
  clip->addChild(makeLabel(unit));
  clip->setPose(poseClock);
  return clip;
}

}  // namespace assets::stages
