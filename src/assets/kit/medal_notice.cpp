/*
 * Lays three medal sequences end to end after a resting frame and turns the clip's frame number
 * into the sequence and step that the caller's pose draws.
 */
#include "assets/kit/medal_notice.h"

#include <utility>

#include "assets/game_numbers.h"
#include "assets/kit/draw.h"
#include "assets/object_names.h"

namespace assets {

engine::ClipPtr makeMedalNoticeClip(int length, engine::Vec2 at, NoticePose pose) {
  engine::ClipPtr clip = draw::untouchableClip(names::kMedalNotice, 1 + 3 * length, at);
  clip->setFrameScript(1, [](engine::Clip& c) { c.stop(); });
  for (int i = 0; i < static_cast<int>(numbers::kMedals.size()); ++i) {
    // With a length of 30 the sequences start at frames 2, 32 and 62, and the last ends on frame
    // 91.
    const int first = 2 + i * length;
    clip->setLabel(numbers::kMedals[static_cast<size_t>(i)].notice, first);
    clip->setFrameScript(first + length - 1, [](engine::Clip& c) { c.gotoAndStop(1); });
  }
  clip->setPose([length, pose = std::move(pose)](engine::Clip& c, int frame) {
    const int sequence = frame <= 1 ? -1 : (frame - 2) / length;
    const int t = frame <= 1 ? 0 : (frame - 2) % length;
    pose(c, sequence, t);
  });
  return clip;
}

}  // namespace assets
