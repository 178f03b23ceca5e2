/*
 * Reads how near a stage is to its end from the current frames of two clips, the shot counter and
 * the stage clock, keeping no state of its own.
 */
#include "assets/stages/stage_end.h"

#include <algorithm>
#include <climits>

#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/clip.h"

namespace assets::stages {
namespace {

// Only the scored stages' own clips count: the bonus stages reuse the clock's name.
const engine::Clip* clipOf(const engine::Node& root, const char* name, int length) {
  const engine::Clip* clip = engine::asClip(const_cast<engine::Node*>(root.child(name)));
  return clip && clip->totalFrames() == length ? clip : nullptr;
}

}  // namespace

// The counter rests on frame 1, so frame 4 means three shots; the clamp holds the count at kShots
// while the counter runs on. Without a counter it is 0.
int shotsFired(const engine::Node& root) {
  const engine::Clip* counter = clipOf(root, names::kShotCounter, frames::kShotCounter);
  if (!counter) return 0;
  return std::clamp(counter->currentFrame() - 1, 0, frames::kShots);
}

bool resultPanelDue(const engine::Node& root) {
  const engine::Node* panel = root.child(names::kResultPanel);
  if (panel && panel->y == layout::kResultY) return true;
  return ticksToResultPanel(root) <= 0;
}

// Whichever clip ends first decides. INT_MAX means neither is running, so callers should compare
// it, not add to it.
int ticksToResultPanel(const engine::Node& root) {
  int ticks = INT_MAX;
  if (const engine::Clip* counter = clipOf(root, names::kShotCounter, frames::kShotCounter);
      counter && counter->currentFrame() > frames::kShots) {
    ticks = frames::kShotCounter - counter->currentFrame();
  }
  if (const engine::Clip* clock = clipOf(root, names::kStageClock, frames::kStageClock);
      clock && clock->currentFrame() > 1) {
    ticks = std::min(ticks, frames::kStageClock - clock->currentFrame());
  }
  return ticks;
}

}  // namespace assets::stages
