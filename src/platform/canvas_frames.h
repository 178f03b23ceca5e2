#pragma once
// Closing what a canvas left open: its saves and groups stand on one stack, and each must be
// closed by its own kind, innermost first.

#include <cstddef>

#include "engine/canvas.h"

namespace platform {

// Closes the frames above `depth`; `frames` is the canvas's stack, whose entries tell a group.
template <typename Frames>
void closeFramesDownTo(engine::Canvas& canvas, const Frames& frames, std::size_t depth) {
  while (frames.size() > depth) {
    if (frames.back().group) {
      canvas.endGroup();
    } else {
      canvas.restore();
    }
  }
}

}  // namespace platform
