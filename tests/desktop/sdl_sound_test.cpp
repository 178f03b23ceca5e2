/*
 * Tests sound in two layers. SoundMixer is driven directly: clips of one constant level go in,
 * render fills a buffer, and the expected frames follow from adding levels and applying the gain.
 * SdlSound is then run on SDL's dummy driver, and on a driver name that does not exist, where it
 * must stay silent yet keep its settings. Order matters in the mixer tests: a volume or mute
 * change glides over kRampFrames frames, so exact levels are compared only after enough frames
 * were rendered.
 */
#include "platform/desktop/sdl_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using platform::SdlSound;
using platform::SoundMixer;

// Clips made at this rate need no resampling, so a clip of 100 samples lasts exactly 100 frames.
constexpr int kRate = 1000;

// Holding one value throughout lets the sum in an output frame tell which voices are sounding.
assets::SoundClip level(const std::string& name, float value, std::size_t length, int rate = kRate) {
  return {name, std::vector<float>(length, value), rate};
}

class MixerTest : public testing::Test {
 protected:
  // A clip's place in this list is its index: Quarter is 0 and Short is 1, which makes 2 the first
  // index out of range.
  SoundMixer mixer{{level("Quarter", 0.25f, 100), level("Short", 0.5f, 10)}, kRate};

  std::vector<float> render(int frames) {
    // The fill of -7 lies outside the mixer's range of -1 to 1, so a frame that render leaves
    // unwritten fails the checks.
    std::vector<float> out(static_cast<std::size_t>(frames), -7.0f);
    mixer.render(out.data(), frames);
    return out;
  }

  // Lets a volume or mute change finish gliding so that levels can be compared exactly.
  void settle() { render(SoundMixer::kRampFrames); }
};

TEST_F(MixerTest, SilenceWithoutVoicesOverwritesTheBuffer) {
  for (const float s : render(64)) EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, OneVoicePlaysItsClipOnceThenStops) {
  mixer.start(mixer.find("Quarter"));
  const auto out = render(150);
  for (std::size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(out[i], 0.25f) << i;
  for (std::size_t i = 100; i < 150; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST_F(MixerTest, VoicesContinueAcrossRenderCalls) {
  mixer.start(mixer.find("Quarter"));
  render(60);
  const auto rest = render(60);
  // The first call used up 60 of the clip's 100 frames, so 40 remain: indices 0 to 39 sound and 40
  // is silent.
  EXPECT_FLOAT_EQ(rest[39], 0.25f);
  EXPECT_EQ(rest[40], 0.0f);
}

TEST_F(MixerTest, OverlappingVoicesAdd) {
  mixer.start(mixer.find("Quarter"));
  render(50);
  mixer.start(mixer.find("Quarter"));
  // The first voice has 50 frames left and the second all 100, so both sound in frames 0 to 49,
  // one in 50 to 99 and none at 100.
  const auto out = render(101);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[49], 0.5f);
  EXPECT_FLOAT_EQ(out[50], 0.25f);
  EXPECT_FLOAT_EQ(out[99], 0.25f);
  EXPECT_EQ(out[100], 0.0f);
}

TEST_F(MixerTest, ManyLoudVoicesBendBelowFullScaleAndStayOrdered) {
  std::vector<float> peaks;
  for (int voices = 1; voices <= 12; ++voices) {
    SoundMixer fresh{{level("Loud", 0.8f, 10)}, kRate};
    for (int v = 0; v < voices; ++v) fresh.start(0);
    float out[10];
    fresh.render(out, 10);
    peaks.push_back(out[0]);
  }
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_LE(peaks[i], 1.0f);
    if (i > 0) {
      // Equal neighbours are allowed, because close to full scale two different sums may round to
      // the same float.
      EXPECT_GE(peaks[i], peaks[i - 1]);
    }
  }
  EXPECT_GT(peaks[1], peaks[0] + 0.1f);
  EXPECT_GT(peaks.back(), 0.95f);
}

TEST_F(MixerTest, NegativePeaksAreLimitedLikePositiveOnes) {
  SoundMixer both{{level("Up", 0.8f, 4), level("Down", -0.8f, 4)}, kRate};
  for (int v = 0; v < 3; ++v) both.start(0);
  float up[4];
  // Four frames are the whole clip, so the upward voices have ended before the downward ones start
  // and cannot cancel them.
  both.render(up, 4);
  for (int v = 0; v < 3; ++v) both.start(1);
  float down[4];
  both.render(down, 4);
  EXPECT_LT(up[0], 1.0f);
  EXPECT_FLOAT_EQ(down[0], -up[0]);
}

TEST_F(MixerTest, VolumeScalesAfterAGlide) {
  mixer.setVolume(0.5f);
  mixer.start(mixer.find("Quarter"));
  const auto out = render(SoundMixer::kRampFrames / 2);
  // The first frame must not jump straight to the new level, or the change would click.
  EXPECT_GT(out[0], 0.24f);
  settle();
  mixer.start(mixer.find("Quarter"));
  // 0.25 at half volume is 0.125. The first voice has to have run out by now, or its level would
  // add to this.
  EXPECT_FLOAT_EQ(render(1)[0], 0.125f);
}

TEST_F(MixerTest, GainNeverStepsMoreThanOneRampStepPerFrame) {
  SoundMixer steady{{level("Long", 0.5f, 2000)}, kRate};
  steady.start(0);
  std::vector<float> out(1000);
  steady.render(out.data(), 10);
  steady.setMuted(true);
  // This overwrites the buffer from its start, so the loop sees the glide down and the silence
  // after it. A level of 0.5 may fall by 0.5 / kRampFrames per frame, with 1e-6 left for float
  // rounding.
  steady.render(out.data(), 1000);
  for (std::size_t i = 1; i < out.size(); ++i) {
    ASSERT_LE(std::abs(out[i] - out[i - 1]), 0.5f / SoundMixer::kRampFrames + 1e-6f) << i;
  }
  // The clip's 2000 samples outlast both renders, so the silence here comes from the mute and not
  // from the clip's end.
  EXPECT_EQ(out.back(), 0.0f);
}

TEST_F(MixerTest, MuteSilencesButKeepsVolumeAndLetsVoicesRunOn) {
  mixer.setVolume(0.5f);
  settle();
  mixer.setMuted(true);
  settle();
  mixer.start(mixer.find("Short"));
  for (const float s : render(10)) EXPECT_EQ(s, 0.0f);
  // Short has 10 samples, and all of them were used up while muted.
  EXPECT_EQ(mixer.activeVoices(), 0u);
  mixer.setMuted(false);
  settle();
  mixer.start(mixer.find("Short"));
  EXPECT_FLOAT_EQ(render(1)[0], 0.25f);
}

TEST_F(MixerTest, UnknownNamesAndIndicesStartNothing) {
  EXPECT_EQ(mixer.find("Nope"), -1);
  EXPECT_EQ(mixer.find(""), -1);
  for (const int clip : {-1, 2, 1000}) mixer.start(clip);
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST(SoundMixer, AFullMixerDropsTheVoiceNearestItsEnd) {
  // Quiet levels keep the sum below the limiter's knee, so each voice shows in the total.
  SoundMixer mixer{{level("Faint", 0.01f, 100), level("Tiny", 0.02f, 10), level("Mark", 0.1f, 100)}, kRate};
  for (std::size_t v = 0; v < SoundMixer::kMaxVoices; ++v) mixer.start(0);
  float out[12];
  mixer.render(out, 5);
  // The mixer is already full, so Tiny takes the place of one faint voice, which leaves 31 of them
  // with 95 frames to go.
  mixer.start(1);
  mixer.render(out, 1);
  mixer.start(2);
  EXPECT_EQ(mixer.activeVoices(), SoundMixer::kMaxVoices);
  // Twelve frames reach past the point where Tiny would have ended, so had it stayed, the total
  // would change partway.
  mixer.render(out, 12);
  // Tiny had nine frames left and gave way to Mark; 31 faint voices remain beside it.
  for (const float s : out) EXPECT_NEAR(s, 31 * 0.01f + 0.1f, 1e-5f);
}

TEST(SoundMixer, ResamplesClipsToTheOutputRate) {
  // 50 samples at half of kRate fill 100 output frames, so the last one that sounds is index 99.
  SoundMixer mixer{{level("Slow", 0.25f, 50, kRate / 2)}, kRate};
  mixer.start(0);
  std::vector<float> out(150);
  mixer.render(out.data(), 150);
  EXPECT_FLOAT_EQ(out[99], 0.25f);
  EXPECT_EQ(out[100], 0.0f);
}

TEST(SoundMixer, RefusesClipsWithoutARate) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THROW((SoundMixer{{level("Broken", 0.1f, 10, 0)}, kRate}), std::invalid_argument);
  EXPECT_THROW((SoundMixer{{}, 0}), std::invalid_argument);
}

class SdlSoundTest : public testing::Test {
 protected:
  // SDL looks at this variable when its audio starts, so call this before constructing an
  // SdlSound. TearDown clears it to keep the choice from reaching later tests in the same process.
  void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlSoundTest, PlaysOnTheDummyDriverWhileTheCallbackRuns) {
  useDriver("dummy");
  SdlSound sound(assets::synthesizeSoundLibrary(SdlSound::kSampleRate));
  EXPECT_TRUE(sound.hasDevice());
  // Nothing is asserted in the loop: it shows that plays, unknown names and setting changes can
  // meet a running device without a crash.
  for (int round = 0; round < 20; ++round) {
    for (const char* name : {"Gfire", "Cfire", "Bott1", "NoSuchSound", ""}) sound.play(name);
    sound.setVolume(round % 2 ? 0.3 : 0.9);
    sound.setMuted(round % 3 == 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST_F(SdlSoundTest, VolumeIsClampedAndIgnoresNotANumber) {
  useDriver("dummy");
  SdlSound sound(assets::synthesizeSoundLibrary());
  EXPECT_DOUBLE_EQ(sound.volume(), 1.0);
  // 0.75 stands last because the checks after the loop expect it to be the volume still in force.
  const std::vector<std::pair<double, double>> cases = {{0.3, 0.3}, {0.0, 0.0}, {1.5, 1.0}, {-2.0, 0.0}, {0.75, 0.75}};
  for (const auto& [given, kept] : cases) {
    sound.setVolume(given);
    EXPECT_DOUBLE_EQ(sound.volume(), kept) << given;
  }
  sound.setVolume(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(sound.volume(), 0.75);
  sound.setMuted(true);
  EXPECT_TRUE(sound.muted());
  EXPECT_DOUBLE_EQ(sound.volume(), 0.75);
}

TEST_F(SdlSoundTest, WithoutADeviceItIsSilentAndSaysSoOnce) {
  useDriver("no_such_audio_driver");
  testing::internal::CaptureStderr();
  {
    // The inner scope destroys the sound before the captured text is read, so anything logged on
    // the way out is counted too.
    SdlSound sound(assets::synthesizeSoundLibrary());
    EXPECT_FALSE(sound.hasDevice());
    for (int i = 0; i < 5; ++i) sound.play("Gfire");
    sound.play("NoSuchSound");
    sound.setVolume(0.4);
    EXPECT_DOUBLE_EQ(sound.volume(), 0.4);
    sound.setMuted(true);
  }
  const std::string logged = testing::internal::GetCapturedStderr();
  // One newline means one line for the missing device and none added by the five plays or the
  // unknown name.
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  EXPECT_NE(logged.find("sound"), std::string::npos);
}

}  // namespace
