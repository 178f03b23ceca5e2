/*
 * Adds up the timings of loop passes and turns them into one line of text about once a second.
 * count() gathers into second_, and the first pass at least 1000 ms after the second began makes
 * finishSecond() publish the line to the overlay and the file, then clear the sums. There is no
 * timer, so a line appears only while count() is being called.
 */
#include "platform/desktop/frame_stats.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double kSecondMs = 1000;

std::string formatLine(double atSeconds, int frames, double check, double paint, double paintMost, double present,
                       int layers, double painted) {
  char text[224];
  std::snprintf(text, sizeof text,
                "t=%.0fs fps=%d check=%.3fms paint=%.2fms paint-max=%.2fms present=%.2fms layers-drawn=%d "
                "painted=%.0f%%",
                atSeconds, frames, check, paint, paintMost, present, layers, painted * 100);
  return text;
}

}  // namespace

FrameStats::FrameStats(const std::string& path)
    : overlay_(std::make_shared<engine::Text>(
          "frameStats", "", 1300, 28,
          engine::TextStyle{16, engine::Color::hex(0xffff66), engine::TextAlign::Left, true})) {
  overlay_->x = 8;
  overlay_->y = 4;
  overlay_->visible = false;
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "w");
  // Stays false when no path was given, so only a real failure to open is reported.
  failed_ = file_ == nullptr;
}

FrameStats::~FrameStats() {
  if (file_) std::fclose(file_);
}

void FrameStats::count(double nowMs, bool presented, double checkMs, double paintMs, double presentMs, int layersDrawn,
                       double paintedShare) {
  // A negative startMs_ means that no pass has been counted yet.
  if (startMs_ < 0) startMs_ = secondStartMs_ = nowMs;
  // The old second closes before this pass is added, so the pass counts towards the new one.
  if (nowMs - secondStartMs_ >= kSecondMs) finishSecond(nowMs);
  ++second_.loops;
  second_.check += checkMs;
  if (!presented) return;
  ++second_.frames;
  second_.paint += paintMs;
  second_.paintMost = std::max(second_.paintMost, paintMs);
  second_.present += presentMs;
  second_.layers += layersDrawn;
  second_.painted += paintedShare;
}

void FrameStats::finishSecond(double nowMs) {
  const Second& s = second_;
  // Zero when nothing was presented, so the averages print as 0 instead of dividing by zero.
  const double perFrame = s.frames > 0 ? 1.0 / s.frames : 0;
  line_ = formatLine((nowMs - startMs_) / kSecondMs, s.frames, s.loops > 0 ? s.check / s.loops : 0, s.paint * perFrame,
                     s.paintMost, s.present * perFrame, s.layers, s.painted * perFrame);
  overlay_->text = line_;
  if (file_) {
    std::fprintf(file_, "%s\n", line_.c_str());
    std::fflush(file_);
  }
  second_ = {};
  secondStartMs_ = nowMs;
}

}  // namespace platform
