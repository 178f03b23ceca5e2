#pragma once

namespace engine {

// Turns the real time between loop passes into whole game steps of a sixtieth of a second, so
// the tick rate does not follow the display's refresh rate.
class FixedStepClock {
 public:
  static constexpr double kStepMs = 1000.0 / 60.0;
  // A longer gap (a stall, a dragged window) counts as this much, so the game never races
  // through a backlog it could not keep up with.
  static constexpr double kMaxGapMs = 250;

  // Banks the real time since the last pass and takes out the steps that are due.
  int advance(double elapsedMs);
  // Forgets the banked time, so a pause does not come back as a burst of steps.
  void reset() { bankedMs_ = 0; }
  // How long until the next step is due.
  double untilNextStepMs() const { return kStepMs - bankedMs_; }

 private:
  double bankedMs_ = 0;
};

}  // namespace engine
