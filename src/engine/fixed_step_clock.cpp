#include "engine/fixed_step_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FixedStepClock::advance(double elapsedMs) {
  // A clock that stepped back or reported nonsense adds nothing.
  if (!(elapsedMs > 0)) return 0;
  bankedMs_ += std::min(elapsedMs, kMaxGapMs);
  // The small allowance keeps a pass of exactly one step's length from rounding to none.
  const int steps = static_cast<int>(std::floor(bankedMs_ / kStepMs + 1e-9));
  bankedMs_ = std::max(0.0, bankedMs_ - steps * kStepMs);
  return steps;
}

}  // namespace engine
