#pragma once
// Whether the video driver SDL started can show the game's window. With no display to reach,
// SDL falls back by itself to drivers that draw nowhere, and the game would wait on a window
// that nobody can see.

#include <optional>
#include <string>

namespace platform {

// Why the game cannot show its window with the video driver SDL picked by itself, or nothing
// when it can; a driver the user chose (SDL_VIDEODRIVER) is theirs to run, whatever it is.
std::optional<std::string> driverShowsNoWindow(const char* driver, bool chosenByUser);

// The one line that tells the player, given why there is no window.
std::string noDisplayMessage(const std::string& why);

}  // namespace platform
