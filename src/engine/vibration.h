#pragma once

namespace engine {

// Device vibration; a back end without a vibrator offers no Vibration at all.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void vibrate(int milliseconds) = 0;
};

}  // namespace engine
