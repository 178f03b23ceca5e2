/*
 * Checks the function that says why a video driver would show no window and the one that turns
 * such a reason into a single line telling the player how to play without a display.
 */
#include "platform/desktop/display_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(DisplayCheck, DriversThatDrawNowhereAreRefusedUnlessTheUserChoseThem) {
  struct Case {
    const char* driver;
    bool chosenByUser;
    // Empty when the driver is acceptable; otherwise the exact reason expected.
    std::optional<std::string> why;
  };
  const std::vector<Case> cases = {
      {"x11", false, std::nullopt},
      {"wayland", false, std::nullopt},
      {"kmsdrm", false, std::nullopt},
      {"offscreen", false, "SDL found only its \"offscreen\" video driver"},
      {"dummy", false, "SDL found only its \"dummy\" video driver"},
      {nullptr, false, "SDL started no video driver"},
      // The test suites and tools ask for these on purpose.
      {"dummy", true, std::nullopt},
      {"offscreen", true, std::nullopt},
  };
  for (const Case& c : cases) {
    // A null driver is swapped for "(none)" because a std::string must not be built from a null
    // pointer.
    SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + (c.chosenByUser ? " chosen" : " picked by SDL"));
    EXPECT_EQ(platform::driverShowsNoWindow(c.driver, c.chosenByUser), c.why);
  }
}

TEST(DisplayCheck, TheMessageIsOneLineThatNamesTheWaysToPlayWithoutADisplay) {
  const std::string message = platform::noDisplayMessage("SDL found only its \"offscreen\" video driver");
  EXPECT_EQ(message.find('\n'), std::string::npos);
  for (const char* part : {"needs a display", "\"offscreen\"", "web page", "marksman-sim"}) {
    EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
  }
}

}  // namespace
