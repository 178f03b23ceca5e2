/*
 * Synthesizes the sound library and checks its clips by measurement rather than against stored
 * recordings. One library is built at the default rate and shared by the tests through library()
 * and clip(); fresh ones are made only where repeatability, single-sound synthesis or other sample
 * rates are examined. Brightness is judged by zero crossings per second and decay by the energy in
 * a part of the clip, so the tests hold the sounds to relations between them and not to exact
 * waveforms.
 */
#include "assets/sounds/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNames = {"Click1", "Gfire", "Cfire",   "G2fire", "C2fire",
                                         "Bott1",  "Can1",  "Unlock1", "Lock1"};

const std::vector<assets::SoundClip>& library() {
  // Built on first use and kept for the whole run, so the references that clip() hands out stay
  // valid.
  static const std::vector<assets::SoundClip> clips = assets::synthesizeSoundLibrary();
  return clips;
}

const assets::SoundClip& clip(const std::string& name) {
  const auto& clips = library();
  const auto found = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.name == name; });
  // A missing name throws and fails the calling test, where dereferencing end() would be
  // undefined.
  if (found == clips.end()) throw std::runtime_error("no clip " + name);
  return *found;
}

double seconds(const assets::SoundClip& c) { return static_cast<double>(c.samples.size()) / c.sampleRate; }

// Sign changes per second between two times: a rough but robust measure of brightness.
double crossingsPerSecond(const assets::SoundClip& c, double from = 0.0, double to = 1e9) {
  const auto first = static_cast<std::size_t>(from * c.sampleRate);
  // The default end of 1e9 seconds lies far past any clip here, and the min cuts it to the sample
  // count. The start has to lie inside the clip, as last - first is an unsigned difference.
  const auto last = std::min(c.samples.size(), static_cast<std::size_t>(to * c.sampleRate));
  int crossings = 0;
  // Zero counts as not negative: -0.1, 0, 0.1 is one crossing and 0.1, 0, 0.1 is none. Starting at
  // first + 1 keeps i - 1 inside the range.
  for (std::size_t i = first + 1; i < last; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
  return crossings * static_cast<double>(c.sampleRate) / static_cast<double>(last - first);
}

// Sums the squared samples between two shares of the clip's length, so clips of different lengths
// compare. With 1000 samples, 0.75 to 1.0 covers indices 750 to 999.
double energy(const assets::SoundClip& c, double fromShare, double toShare) {
  const auto n = static_cast<double>(c.samples.size());
  double sum = 0.0;
  for (auto i = static_cast<std::size_t>(fromShare * n); i < static_cast<std::size_t>(toShare * n); ++i) {
    sum += c.samples[i] * c.samples[i];
  }
  return sum;
}

TEST(SoundLibrary, HoldsExactlyTheNamedSounds) {
  // A multiset keeps duplicates, so a library holding one name twice fails here.
  std::multiset<std::string> names;
  for (const auto& c : library()) names.insert(c.name);
  EXPECT_EQ(names, std::multiset<std::string>(kNames.begin(), kNames.end()));
}

TEST(SoundLibrary, EverySoundIsShortFiniteAndNormalised) {
  for (const auto& name : kNames) {
    SCOPED_TRACE(name);
    const auto& c = clip(name);
    EXPECT_EQ(c.sampleRate, 44100);
    ASSERT_FALSE(c.samples.empty());
    EXPECT_LT(seconds(c), 1.0);
    float peak = 0.0f;
    for (const float s : c.samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.0f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_NEAR(peak, 0.8f, 1e-3);
    // A sound that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(c.samples.front()), 0.01f);
    EXPECT_LT(std::abs(c.samples.back()), 0.01f);
  }
}

TEST(SoundLibrary, IsTheSameOnEveryCall) {
  const auto again = assets::synthesizeSoundLibrary();
  ASSERT_EQ(again.size(), library().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, library()[i].name);
    EXPECT_EQ(again[i].samples, library()[i].samples) << again[i].name;
  }
}

TEST(SoundLibrary, OneSoundAtATimeGivesTheSameLibrary) {
  ASSERT_EQ(assets::soundLibrarySize(), library().size());
  for (std::size_t i = 0; i < library().size(); ++i) {
    // The index is the clip's place in the full library, and the samples must match exactly, not
    // nearly.
    const assets::SoundClip one = assets::synthesizeLibrarySound(i, 44100);
    EXPECT_EQ(one.name, library()[i].name);
    EXPECT_EQ(one.sampleRate, library()[i].sampleRate);
    EXPECT_EQ(one.samples, library()[i].samples) << one.name;
  }
  // The size is the first index past the end. The next line uses the valid index 0, so only the
  // rate can cause its exception.
  EXPECT_THROW(assets::synthesizeLibrarySound(library().size(), 44100), std::out_of_range);
  EXPECT_THROW(assets::synthesizeLibrarySound(0, 4000), std::invalid_argument);
}

TEST(SoundLibrary, NoTwoSoundsAreAlike) {
  const auto& clips = library();
  for (std::size_t a = 0; a < clips.size(); ++a) {
    for (std::size_t b = a + 1; b < clips.size(); ++b) {
      SCOPED_TRACE(clips[a].name + " vs " + clips[b].name);
      // Only the stretch both clips have is compared, so a difference in length alone does not
      // make two sounds count as distinct.
      const auto common = std::min(clips[a].samples.size(), clips[b].samples.size());
      double difference = 0.0;
      for (std::size_t i = 0; i < common; ++i) {
        difference = std::max(difference, static_cast<double>(std::abs(clips[a].samples[i] - clips[b].samples[i])));
      }
      EXPECT_GT(difference, 0.1);
    }
  }
}

struct Brighter {
  std::string bright;
  std::string dark;
};

// GoogleTest finds this by argument lookup and prints a failing pair by its names instead of as
// raw bytes.
void PrintTo(const Brighter& pair, std::ostream* out) { *out << pair.bright << " over " << pair.dark; }

class SoundCharacter : public testing::TestWithParam<Brighter> {};

TEST_P(SoundCharacter, BrighterSoundCrossesZeroMoreOften) {
  const auto& [bright, dark] = GetParam();
  EXPECT_GT(crossingsPerSecond(clip(bright)), crossingsPerSecond(clip(dark)));
}

// The last argument builds test names such as Cfire_over_Gfire; GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(SoundLibrary, SoundCharacter,
                         testing::Values(Brighter{"Cfire", "Gfire"}, Brighter{"C2fire", "G2fire"},
                                         Brighter{"G2fire", "Gfire"}, Brighter{"Bott1", "Can1"},
                                         Brighter{"Bott1", "Gfire"}, Brighter{"Click1", "Lock1"},
                                         Brighter{"Can1", "Lock1"}, Brighter{"Unlock1", "Lock1"},
                                         Brighter{"Gfire", "Lock1"}),
                         [](const auto& testCase) { return testCase.param.bright + "_over_" + testCase.param.dark; });

TEST(SoundLibrary, UnlockChimeRises) {
  const auto& c = clip("Unlock1");
  // Both figures are rates, so windows of 0.1 and 0.07 seconds compare directly: 1000 crossings
  // per second early on call for more than 1200 later.
  EXPECT_GT(crossingsPerSecond(c, 0.2, 0.3), 1.2 * crossingsPerSecond(c, 0.01, 0.08));
}

TEST(SoundLibrary, ImpactsDieAwayFast) {
  for (const char* name : {"Click1", "Gfire", "G2fire", "Bott1", "Can1"}) {
    SCOPED_TRACE(name);
    // Energy goes with the square of the amplitude: a fall to a fifth gives a ratio of 25 and
    // passes, a fall to a quarter gives 16 and fails.
    EXPECT_GT(energy(clip(name), 0.0, 0.25), 20 * energy(clip(name), 0.75, 1.0));
  }
}

TEST(SoundLibrary, ClickIsTheShortestSound) {
  for (const auto& name : kNames) {
    if (name != "Click1") {
      EXPECT_LT(seconds(clip("Click1")), seconds(clip(name))) << name;
    }
  }
  EXPECT_LT(seconds(clip("Click1")), 0.1);
}

TEST(SoundLibrary, KeepsItsTimingAtOtherRates) {
  for (const int rate : {8000, 22050, 48000, 96000}) {
    SCOPED_TRACE(rate);
    const auto clips = assets::synthesizeSoundLibrary(rate);
    ASSERT_EQ(clips.size(), library().size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
      EXPECT_EQ(clips[i].sampleRate, rate);
      // A clip holds whole samples, so each rate may round its length by up to one sample. At 8000
      // that allows 0.125 ms plus about 0.023 ms.
      EXPECT_NEAR(seconds(clips[i]), seconds(library()[i]), 1.0 / rate + 1.0 / 44100);
      // Compared by absolute value, since the loudest sample may be a negative one.
      const float peak = std::abs(*std::max_element(clips[i].samples.begin(), clips[i].samples.end(),
                                                    [](float a, float b) { return std::abs(a) < std::abs(b); }));
      EXPECT_NEAR(peak, 0.8f, 1e-3) << clips[i].name;
    }
  }
}

TEST(SoundLibrary, RefusesUnusableRates) {
  for (const int rate : {0, -44100, 7999, 192001}) {
    EXPECT_THROW(assets::synthesizeSoundLibrary(rate), std::invalid_argument) << rate;
  }
}

}  // namespace
