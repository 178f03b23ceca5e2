/*
 * Feeds the headless sound, vibration and log recorders, then checks what they hand back. A take
 * returns the entries since the previous take, in order and with repeats, and empties the record,
 * so a second take straight after it finds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/headless/memory_log.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/recording_vibration.h"

namespace {

using Names = std::vector<std::string>;

TEST(RecordingSound, TakesTheNamesStartedSinceTheLastTake) {
  platform::RecordingSound sound;
  sound.play("Gfire");
  sound.play("Gfire");
  sound.play("NoSuchSound");
  EXPECT_EQ(sound.takeStarted(), (Names{"Gfire", "Gfire", "NoSuchSound"}));
  EXPECT_TRUE(sound.takeStarted().empty());
  sound.play("Click1");
  EXPECT_EQ(sound.takeStarted(), Names{"Click1"});
}

TEST(RecordingSound, KeepsTheVolumeInRange) {
  struct Case {
    double set, kept;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  platform::RecordingSound sound;
  EXPECT_EQ(sound.volume(), 1);
  // The cases share one recorder, so their order matters: NaN leaves the volume as it was, and the
  // 0.6 expected for it is the value set just before. Infinity is clamped to 1 like 1.5.
  for (const Case& c : {Case{0.25, 0.25}, Case{0, 0}, Case{1.5, 1}, Case{-0.1, 0}, Case{0.6, 0.6}, Case{nan, 0.6},
                        Case{std::numeric_limits<double>::infinity(), 1}}) {
    SCOPED_TRACE(c.set);
    sound.setVolume(c.set);
    EXPECT_EQ(sound.volume(), c.kept);
  }
}

TEST(RecordingVibration, TakesTheLengthsAskedForSinceTheLastTake) {
  platform::RecordingVibration vibration;
  vibration.vibrate(40);
  vibration.vibrate(0);
  vibration.vibrate(200);
  EXPECT_EQ(vibration.takeLengths(), (std::vector<int>{40, 0, 200}));
  EXPECT_TRUE(vibration.takeLengths().empty());
}

TEST(MemoryLog, TakesLinesAndEchoesOnlyWhenAsked) {
  platform::MemoryLog log;
  ::testing::internal::CaptureStderr();
  log.write("quiet");
  // Echoing starts with the next write: "quiet" stays off stderr but is still recorded.
  log.setEcho(true);
  log.write("loud");
  const std::string echoed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(echoed, "loud\n");
  EXPECT_EQ(log.takeLines(), (Names{"quiet", "loud"}));
  EXPECT_TRUE(log.takeLines().empty());
}

}  // namespace
