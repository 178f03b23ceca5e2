#include "platform/web/step_clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

int StepClock::advance(double timestampMs) {
  if (!std::isfinite(timestampMs)) return 0;
  if (!started_) {
    started_ = true;
    lastMs_ = timestampMs;
    return 0;
  }
  const double elapsed = timestampMs - lastMs_;
  lastMs_ = timestampMs;
  // A clock that stepped back adds nothing.
  if (!(elapsed > 0)) return 0;
  bankedMs_ += std::min(elapsed, kMaxGapMs);
  // The allowance keeps a frame of exactly one step's length from rounding to none.
  const int steps = static_cast<int>(std::floor(bankedMs_ / kStepMs + 1e-9));
  bankedMs_ = std::max(0.0, bankedMs_ - steps * kStepMs);
  return steps;
}

void StepClock::reset() {
  bankedMs_ = 0;
  started_ = false;
}

}  // namespace platform
