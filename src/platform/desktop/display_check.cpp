#include "platform/desktop/display_check.h"

#include <array>
#include <string_view>

namespace platform {
namespace {

// SDL's drivers that open no window anyone sees: tests and tools ask for them by name.
constexpr std::array<std::string_view, 2> kDriversWithoutWindows = {"offscreen", "dummy"};

}  // namespace

std::optional<std::string> driverShowsNoWindow(const char* driver, bool chosenByUser) {
  if (chosenByUser) return std::nullopt;
  if (driver == nullptr) return "SDL started no video driver";
  const std::string_view name(driver);
  for (std::string_view without : kDriversWithoutWindows) {
    if (name == without) return "SDL found only its \"" + std::string(name) + "\" video driver";
  }
  return std::nullopt;
}

std::string noDisplayMessage(const std::string& why) {
  return "needs a display to open its window, and found none it can use (" + why +
         "); start it in a desktop session, or play without one: the web page in a browser, or "
         "marksman-sim headless";
}

}  // namespace platform
