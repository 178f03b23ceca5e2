/*
 * Opens SDL's haptic subsystem and its first device as a pair that lives as long as the object. An
 * object exists only once rumble is initialised, so vibrate and the destructor use the handle
 * unchecked.
 */
#include "platform/desktop/sdl_vibration.h"

namespace platform {

std::unique_ptr<SdlVibration> SdlVibration::openFirst() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
    return std::unique_ptr<SdlVibration>(new SdlVibration(haptic));
  }
  // The failure path undoes just what succeeded, device before subsystem.
  if (haptic) SDL_HapticClose(haptic);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlVibration::~SdlVibration() {
  SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  SDL_HapticRumblePlay(haptic_, 0.5f, static_cast<Uint32>(milliseconds));
}

}  // namespace platform
