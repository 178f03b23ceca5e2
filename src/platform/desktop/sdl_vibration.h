#pragma once
#include <SDL.h>

#include <memory>

#include "engine/vibration.h"

namespace platform {

// engine::Vibration as a rumble on the first SDL haptic device.
class SdlVibration final : public engine::Vibration {
 public:
  // The first haptic device that can rumble, or null when there is none.
  static std::unique_ptr<SdlVibration> openFirst();
  ~SdlVibration() override;
  SdlVibration(const SdlVibration&) = delete;
  SdlVibration& operator=(const SdlVibration&) = delete;

  // Rumbles at half strength for the length; zero or less does nothing.
  void vibrate(int milliseconds) override;

 private:
  explicit SdlVibration(SDL_Haptic* haptic) : haptic_(haptic) {}

  SDL_Haptic* haptic_;
};

}  // namespace platform
