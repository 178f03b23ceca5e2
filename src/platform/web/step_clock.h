#pragma once
// Turns the animation frames' timestamps into whole game steps of a sixtieth of a second, so a
// 120 Hz screen still gets sixty ticks a second and a 30 Hz one catches up.

#include "engine/fixed_step_clock.h"

namespace platform {

class StepClock {
 public:
  static constexpr double kStepMs = engine::FixedStepClock::kStepMs;

  // The steps due at this frame's timestamp; the first frame after a reset gives none.
  int advance(double timestampMs);
  // Forgets the time banked and the last timestamp, so time away does not count.
  void reset();

 private:
  engine::FixedStepClock steps_;
  double lastMs_ = 0;
  bool started_ = false;
};

}  // namespace platform
