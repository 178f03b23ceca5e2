/*
 * Passes the time between successive finite timestamps to the fixed-step clock; a non-finite one
 * leaves lastMs_ alone, so the next gap spans it.
 */
#include "platform/web/step_clock.h"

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
  return steps_.advance(elapsed);
}

void StepClock::reset() {
  steps_.reset();
  started_ = false;
}

}  // namespace platform
