#include "platform/backing_density.h"

#include <gtest/gtest.h>

namespace {

using platform::BackingDensity;

constexpr double kVsync = 1000.0 / 60;
constexpr double kSettled = 5000;

// Frames at the display's rate first, so that the density knows what a frame should take.
BackingDensity learned() {
  BackingDensity density;
  for (int i = 0; i < 10; ++i) density.frame(kVsync, true, kSettled);
  return density;
}

TEST(BackingDensity, HoldsAtMostTwoPixelsPerCssPixelUntilLowered) {
  const BackingDensity density;
  for (const auto& [ratio, chosen] :
       {std::pair{3.0, 2.0}, {2.625, 2.0}, {2.0, 2.0}, {1.5, 1.5}, {1.0, 1.0}, {0.0, 1.0}, {-2.0, 1.0}}) {
    EXPECT_EQ(density.chosen(ratio), chosen) << "devicePixelRatio " << ratio;
  }
}

TEST(BackingDensity, AFewSlowFramesRunningLowerItOnceAndForGood) {
  BackingDensity density = learned();
  for (int i = 1; i < BackingDensity::kSlowRun; ++i) EXPECT_FALSE(density.frame(2 * kVsync, true, kSettled));
  EXPECT_TRUE(density.frame(2 * kVsync, true, kSettled));
  EXPECT_EQ(density.chosen(3.0), BackingDensity::kLowered);
  EXPECT_EQ(density.chosen(1.25), 1.25);
  // Fast frames never raise it again, nor do more slow ones lower it twice.
  for (int i = 0; i < 600; ++i) EXPECT_FALSE(density.frame(kVsync, true, kSettled));
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(density.frame(3 * kVsync, true, kSettled));
  EXPECT_EQ(density.chosen(3.0), BackingDensity::kLowered);
}

// A worker that takes two frames for each leaves every other frame held back, while the frames
// that draw come at the display's rate.
TEST(BackingDensity, FramesHeldBackForTheWorkerCountAsSlow) {
  BackingDensity density = learned();
  bool lowered = false;
  for (int i = 0; i < 2 * BackingDensity::kSlowRun && !lowered; ++i) {
    lowered = density.frame(kVsync, i % 2 == 1, kSettled, i % 2 == 0);
  }
  EXPECT_TRUE(lowered);
}

// Each case breaks a run of slow frames one short of lowering, or shows frames that are not slow.
TEST(BackingDensity, WhatDoesNotLowerIt) {
  struct Case {
    const char* what;
    double interval;
    bool drewLast;
    double sinceScreen;
  };
  const Case breaks[] = {
      {"a frame at the display's rate", kVsync, true, kSettled},
      {"a gap of time away", 2000, true, kSettled},
      {"a frame in a screen's first second", 2 * kVsync, true, 400},
  };
  for (const Case& c : breaks) {
    BackingDensity density = learned();
    for (int round = 0; round < 5; ++round) {
      for (int i = 1; i < BackingDensity::kSlowRun; ++i) density.frame(2 * kVsync, true, kSettled);
      density.frame(c.interval, c.drewLast, c.sinceScreen);
    }
    EXPECT_FALSE(density.lowered()) << c.what;
  }
  const Case neverSlow[] = {
      {"slow frames in a screen's first second", 2 * kVsync, true, 999},
      {"long frames after frames that drew nothing", 2 * kVsync, false, kSettled},
  };
  for (const Case& c : neverSlow) {
    BackingDensity density = learned();
    for (int i = 0; i < 100; ++i) density.frame(c.interval, c.drewLast, c.sinceScreen);
    EXPECT_FALSE(density.lowered()) << c.what;
  }
  BackingDensity thirtyHertz;
  for (int i = 0; i < 100; ++i) thirtyHertz.frame(2 * kVsync, true, kSettled);
  EXPECT_FALSE(thirtyHertz.lowered()) << "a display that runs at 30 Hz";
}

}  // namespace
