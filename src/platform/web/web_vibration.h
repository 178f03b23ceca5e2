#pragma once
// Device vibration through navigator.vibrate; where the browser has none there is no service.

#include <memory>

#include "engine/vibration.h"

namespace platform {

class WebVibration final : public engine::Vibration {
 public:
  // The vibrator, or null where navigator.vibrate does not exist.
  static std::unique_ptr<WebVibration> openIfPresent();
  // Lengths of zero or less ask for nothing (zero would cancel a vibration under way).
  void vibrate(int milliseconds) override;

 private:
  WebVibration() = default;
};

}  // namespace platform
