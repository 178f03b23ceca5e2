#pragma once
// The headless sound: nothing is heard, every start is written down for tests and the runner.

#include <string>
#include <vector>

#include "engine/sound.h"

namespace platform {

class RecordingSound final : public engine::Sound {
 public:
  // Records the name, whether or not the library holds it, so a misspelt name shows up.
  void play(const std::string& name) override;
  // Keeps the volume clamped to 0..1 as a real device would; a NaN leaves it unchanged.
  void setVolume(double volume) override;
  double volume() const override { return volume_; }

  // The names started since the previous take, in order; the record starts empty again.
  std::vector<std::string> takeStarted();

 private:
  std::vector<std::string> started_;
  double volume_ = 1.0;
};

}  // namespace platform
