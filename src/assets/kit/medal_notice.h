#pragma once
// The medal notice of a stage: the clip that plays one of three medal sequences over the play.

#include <functional>

#include "engine/clip.h"
#include "engine/geometry.h"

namespace assets {

// Poses the notice on frame t of the sequence shown: 0 bronze, 1 silver, 2 gold, -1 none (at rest).
using NoticePose = std::function<void(engine::Clip& notice, int sequence, int t)>;

// "medalNotif1" standing at `at`, taking no input: it rests stopped on frame 1; the labels
// "bronze1", "silver1" and "gold1" each start a sequence of `length` frames, which returns to
// frame 1 at its end.
engine::ClipPtr makeMedalNoticeClip(int length, engine::Vec2 at, NoticePose pose);

}  // namespace assets
