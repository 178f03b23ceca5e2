#pragma once
// How many device pixels the page's canvas holds per CSS pixel. A phone's 3x screen would make
// the canvas hold 2.25 times the pixels of 2x for text and art that look the same at arm's
// length, and a CPU that composites them cannot hold its frames: the canvas holds at most 2,
// and 1.5 once the frames show that 2 is too many. Lowering happens once, never in the first
// second of a screen (its arrival draws every layer afresh, which says nothing about the frames
// that follow), and never goes back: each change of size draws every layer again, and going
// back up would only bring the slow frames back.

#include <algorithm>

namespace platform {

class BackingDensity {
 public:
  static constexpr double kMost = 2.0;
  static constexpr double kLowered = 1.5;
  // Slow frames running that lower the density: a few, so that one long task does not.
  static constexpr int kSlowRun = 5;
  // A frame is slow when it took this many times the shortest interval seen (the display's).
  static constexpr double kSlowFactor = 1.5;
  // After a screen's arrival, frames are not judged for this long.
  static constexpr double kSettleMs = 1000;
  // A longer gap is time away (a pause, a hidden page), not a slow frame.
  static constexpr double kGapMs = 250;

  // The density for a screen of that devicePixelRatio.
  double chosen(double devicePixelRatio) const {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return std::min(ratio, lowered_ ? kLowered : kMost);
  }
  bool lowered() const { return lowered_; }

  // An animation frame came intervalMs after the last one, which drew (drewLast) or not,
  // sinceScreenMs after the current screen's arrival; heldBack when it could not draw because
  // the canvas's worker was still drawing the frames before (a slow frame the page's thread
  // does not feel). Answers true when this lowers the density, so that the canvas is sized again.
  bool frame(double intervalMs, bool drewLast, double sinceScreenMs, bool heldBack = false) {
    if (!(intervalMs > 0) || intervalMs > kGapMs) {
      slow_ = 0;
      return false;
    }
    shortest_ = std::min(shortest_, intervalMs);
    if (lowered_) return false;
    const bool slow = heldBack || (drewLast && intervalMs > shortest_ * kSlowFactor);
    // The frame drawn just after one held back is the other half of the same late frame.
    const bool afterHeldBack = heldBack_;
    heldBack_ = heldBack;
    if (!slow && afterHeldBack) return false;
    if (sinceScreenMs < kSettleMs || !slow) {
      slow_ = 0;
      return false;
    }
    if (++slow_ < kSlowRun) return false;
    lowered_ = true;
    return true;
  }

 private:
  double shortest_ = kGapMs;
  int slow_ = 0;
  bool heldBack_ = false;
  bool lowered_ = false;
};

}  // namespace platform
