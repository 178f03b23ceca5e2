#pragma once
// Turns the time between animation frames into whole game steps of a sixtieth of a second, so a
// 120 Hz screen still gets sixty ticks a second and a 30 Hz one catches up.

namespace platform {

class StepClock {
 public:
  static constexpr double kStepMs = 1000.0 / 60.0;
  // A longer gap (a stall, a tab in the background) counts as this much, so the game never races
  // through a backlog.
  static constexpr double kMaxGapMs = 250;

  // The steps due at this frame's timestamp; the first frame after a reset gives none.
  int advance(double timestampMs);
  // Forgets the time banked and the last timestamp, so time away does not count.
  void reset();

 private:
  double bankedMs_ = 0;
  double lastMs_ = 0;
  bool started_ = false;
};

}  // namespace platform
