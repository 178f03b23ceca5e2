#pragma once
// The headless vibrator: it writes down every length the game asks for.

#include <vector>

#include "engine/vibration.h"

namespace platform {

class RecordingVibration final : public engine::Vibration {
 public:
  // Records the length as asked, even a zero or negative one, so a faulty request shows up.
  void vibrate(int milliseconds) override;

  // The lengths asked for since the previous take, in order; the record starts empty again.
  std::vector<int> takeLengths();

 private:
  std::vector<int> lengths_;
};

}  // namespace platform
