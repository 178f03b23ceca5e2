#pragma once
// Frame statistics: the frames presented each second, what painting and presenting them took,
// as a line of text once a second for the F3 overlay and for `--frame-stats FILE`.

#include <cstdio>
#include <string>

#include "engine/node.h"
#include "engine/text.h"

namespace platform {

class FrameStats {
 public:
  // With a path, appends each second's line to that file (made anew); a file that cannot be
  // opened is reported through `error` and the statistics go on without it.
  explicit FrameStats(const std::string& path = {});
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  bool fileFailed() const { return failed_; }

  // One pass of the loop at `nowMs`: whether a frame was presented and what it took.
  void count(double nowMs, bool presented, double checkMs, double paintMs, double presentMs, int layersDrawn,
             double paintedShare);

  // The F3 overlay: a line of text in the screen's top-left corner, shown or not.
  void toggleOverlay() { overlay_->visible = !overlay_->visible; }
  const engine::Node* overlay() const { return overlay_->visible ? overlay_.get() : nullptr; }
  // The last second's line; empty before the first second ends.
  const std::string& lastLine() const { return line_; }

 private:
  struct Second {
    int loops = 0, frames = 0, layers = 0;
    double check = 0, paint = 0, paintMost = 0, present = 0, painted = 0;
  };
  void finishSecond(double nowMs);

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  double startMs_ = -1;
  double secondStartMs_ = 0;
  Second second_;
  std::string line_;
  engine::TextPtr overlay_;
};

}  // namespace platform
