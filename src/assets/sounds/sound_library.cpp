/*
 * Computes sounds from a table of recipes. A recipe lists layers; render adds them one after
 * another into a single buffer, fades the end, scales the loudest sample to kPeak and hands back
 * floats. Within a layer, each sample is a wave or filtered noise times an envelope, at a pitch
 * that may glide. One noise generator, seeded from the recipe's name, serves the layers of that
 * recipe in turn, so a clip comes out the same whether it is made alone or with the whole library.
 */
#include "assets/sounds/sound_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "assets/sounds/sound_names.h"

namespace assets {
namespace {

enum class Wave { Sine, Buzz, Noise };
// Only Noise layers pass through the filter; Sine and Buzz ignore it and the resonance. None lets
// the noise through unchanged, whatever the cutoff.
enum class Filter { None, Lowpass, Highpass, Bandpass };

// One strand of a sound. Tones glide their pitch, noises glide their filter, from `pitch`
// towards `pitchEnd` with time constant `glide`; the level rises over `attack` and then
// falls exponentially with time constant `decay`.
struct Layer {
  // The recipes set these fields by name, which C++ allows only in declaration order, so
  // reordering them breaks the table. Times are in seconds and pitches in hertz.
  Wave wave = Wave::Sine;
  double start = 0.0;
  double pitch = 440.0;
  // Zero or less means no glide, and the pitch holds throughout.
  double pitchEnd = 0.0;
  double glide = 0.05;
  Filter filter = Filter::None;
  // Must not be zero, since the filter divides by it. A higher value narrows the band.
  double resonance = 0.7;
  double attack = 0.0005;
  double decay = 0.1;
  // Counts only against the other layers of the recipe, because render scales the finished mix:
  // doubling all gains in a recipe changes nothing.
  double gain = 1.0;
};

struct Recipe {
  // A view, so the text it points to must live as long as the table.
  std::string_view name;
  double length;
  std::vector<Layer> layers;
};

constexpr double kPeak = 0.8;
constexpr double kFadeOut = 0.005;
constexpr std::uint64_t kSeed = 0x6d61726b736d616eULL;

Layer tone(double start, double pitch, double decay, double gain) {
  return {.start = start, .pitch = pitch, .decay = decay, .gain = gain};
}

// The cutoff is stored in pitch, and pitchEnd stays 0, so the filter does not move.
Layer noise(double start, Filter filter, double cutoff, double decay, double gain) {
  return {.wave = Wave::Noise, .start = start, .pitch = cutoff, .filter = filter, .decay = decay, .gain = gain};
}

Layer glidingNoise(Filter filter, double from, double to, double glide, double decay, double gain) {
  return {.wave = Wave::Noise,
          .pitch = from,
          .pitchEnd = to,
          .glide = glide,
          .filter = filter,
          .decay = decay,
          .gain = gain};
}

Layer thump(double from, double to, double glide, double decay, double gain) {
  return {.pitch = from, .pitchEnd = to, .glide = glide, .attack = 0.001, .decay = decay, .gain = gain};
}

// Partial frequencies of the metal and glass sounds are deliberately inharmonic: whole-number
// ratios read as a musical note rather than as a struck object.
const std::vector<Recipe>& recipes() {
  using enum Filter;
  // Built once, on the first call. A recipe's position is the index that synthesizeLibrarySound
  // takes, so inserting one renumbers those after it. The order of noise layers matters too: they
  // draw from one generator, so changing how long one runs alters the noise in the later ones.
  static const std::vector<Recipe> table = {
      {sounds::kClick,
       0.035,
       {{.wave = Wave::Noise, .pitch = 3500, .filter = Bandpass, .resonance = 1.2, .decay = 0.003},
        {.pitch = 2200, .pitchEnd = 1400, .glide = 0.004, .attack = 0.0003, .decay = 0.005, .gain = 0.6}}},
      {sounds::kGunShot,
       0.7,
       {noise(0, None, 0, 0.012, 1.0),
        glidingNoise(Lowpass, 3000, 400, 0.04, 0.06, 1.2),
        thump(160, 48, 0.03, 0.09, 0.9),
        {.wave = Wave::Noise,
         .start = 0.005,
         .pitch = 500,
         .pitchEnd = 180,
         .glide = 0.2,
         .filter = Lowpass,
         .attack = 0.01,
         .decay = 0.22,
         .gain = 0.8}}},
      {sounds::kCasing,
       0.6,
       {{.wave = Wave::Noise, .pitch = 1800, .filter = Bandpass, .resonance = 2, .decay = 0.006},
        {.wave = Wave::Noise,
         .start = 0.01,
         .pitch = 2500,
         .pitchEnd = 1500,
         .filter = Bandpass,
         .resonance = 1.5,
         .attack = 0.01,
         .decay = 0.03,
         .gain = 0.3},
        {.wave = Wave::Noise, .start = 0.14, .pitch = 1400, .filter = Bandpass, .resonance = 2, .decay = 0.008},
        tone(0.14, 420, 0.012, 0.4),
        tone(0.32, 3150, 0.07, 0.45),
        tone(0.32, 4730, 0.05, 0.35),
        tone(0.32, 6420, 0.035, 0.25),
        tone(0.43, 3150, 0.04, 0.2),
        tone(0.43, 4730, 0.03, 0.15)}},
      {sounds::kLightGunShot,
       0.4,
       {noise(0, Highpass, 1200, 0.008, 0.9),
        glidingNoise(Lowpass, 4000, 900, 0.02, 0.035, 1.0),
        thump(240, 90, 0.02, 0.045, 0.6),
        {.wave = Wave::Noise,
         .pitch = 900,
         .pitchEnd = 300,
         .glide = 0.1,
         .filter = Lowpass,
         .attack = 0.005,
         .decay = 0.09,
         .gain = 0.3}}},
      {sounds::kLightCasing,
       0.35,
       {{.wave = Wave::Noise, .pitch = 6000, .filter = Bandpass, .resonance = 2, .decay = 0.002, .gain = 0.5},
        tone(0, 4200, 0.05, 0.5),
        tone(0, 5930, 0.035, 0.35),
        tone(0, 7810, 0.025, 0.25),
        {.wave = Wave::Noise,
         .start = 0.11,
         .pitch = 6000,
         .filter = Bandpass,
         .resonance = 2,
         .decay = 0.002,
         .gain = 0.25},
        tone(0.11, 4200, 0.03, 0.25),
        tone(0.11, 5930, 0.02, 0.15),
        tone(0.19, 4200, 0.02, 0.1)}},
      {sounds::kBottle,
       0.8,
       {noise(0, Lowpass, 1500, 0.015, 0.8),
        noise(0, Highpass, 2500, 0.09, 0.9),
        {.wave = Wave::Noise,
         .start = 0.01,
         .pitch = 6000,
         .filter = Bandpass,
         .resonance = 1,
         .decay = 0.18,
         .gain = 0.5},
        tone(0.02, 2890, 0.06, 0.3),
        tone(0.05, 4370, 0.07, 0.28),
        tone(0.11, 3610, 0.05, 0.25),
        tone(0.16, 5230, 0.06, 0.22),
        tone(0.22, 6470, 0.04, 0.2),
        tone(0.29, 4010, 0.05, 0.18),
        tone(0.37, 5790, 0.04, 0.14),
        tone(0.45, 3320, 0.05, 0.12)}},
      {sounds::kCan,
       0.5,
       {{.wave = Wave::Noise, .pitch = 3000, .filter = Bandpass, .resonance = 1, .decay = 0.006, .gain = 0.8},
        {.pitch = 680, .pitchEnd = 640, .glide = 0.02, .decay = 0.16, .gain = 0.5},
        tone(0, 1510, 0.11, 0.4),
        tone(0, 2380, 0.08, 0.3),
        tone(0, 3720, 0.05, 0.2),
        tone(0, 5110, 0.03, 0.15)}},
      {sounds::kUnlock,
       0.85,
       {{.pitch = 1046.5, .attack = 0.004, .decay = 0.22, .gain = 0.5},
        {.pitch = 2093, .attack = 0.004, .decay = 0.1, .gain = 0.15},
        {.start = 0.09, .pitch = 1318.5, .attack = 0.004, .decay = 0.22, .gain = 0.5},
        {.start = 0.09, .pitch = 2637, .attack = 0.004, .decay = 0.1, .gain = 0.15},
        {.start = 0.18, .pitch = 1568, .attack = 0.004, .decay = 0.25, .gain = 0.55},
        {.start = 0.18, .pitch = 3136, .attack = 0.004, .decay = 0.12, .gain = 0.15}}},
      {sounds::kLocked,
       0.4,
       {{.wave = Wave::Buzz, .pitch = 110, .attack = 0.003, .decay = 0.06, .gain = 0.6},
        {.wave = Wave::Buzz, .start = 0.12, .pitch = 104, .attack = 0.003, .decay = 0.08, .gain = 0.6},
        thump(140, 60, 0.03, 0.05, 0.7),
        noise(0, Lowpass, 400, 0.02, 0.4)}},
  };
  return table;
}

// A small generator of our own: the standard distributions differ between library vendors,
// and the web build must hear the same sounds as the desktop.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint64_t seed) : state_(seed) {}
  double next() {
    // The unsigned sums and products wrap at 64 bits, which C++ defines, so the sequence is the
    // same on every platform.
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The shift keeps 53 bits, which a double holds exactly. Scaling gives 0 to just under 2, and
    // the subtraction moves that to -1 to just under 1.
    return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
  }

 private:
  std::uint64_t state_;
};

// Seeding from the name keeps each sound unchanged when another is added to the table.
std::uint64_t seedFor(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // The cast makes bytes above 127 hash alike whether char is signed or not.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash ^ kSeed;
}

// A state-variable filter in trapezoidal form, which stays stable while its cutoff moves.
class SweptFilter {
 public:
  SweptFilter(Filter mode, double resonance) : mode_(mode), damping_(1.0 / resonance) {}
  // Has to be called once per sample and in order, because ic1_ and ic2_ carry the filter's state
  // to the next call. For the same reason each layer needs a filter of its own.
  double process(double input, double cutoff, int sampleRate) {
    if (mode_ == Filter::None) return input;
    // tan grows without bound as the cutoff nears half the sample rate, so the cutoff is capped at
    // 0.45 of the rate. At 8000 Hz a cutoff of 6000 runs at 3600.
    const double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * sampleRate) / sampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2_;
    const double band = a1 * ic1_ + a2 * v3;
    const double low = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * band - ic1_;
    ic2_ = 2 * low - ic2_;
    switch (mode_) {
      case Filter::Lowpass:
        return low;
      case Filter::Highpass:
        return input - damping_ * band - low;
      default:
        // The bandpass case. Multiplying by the damping keeps the gain at the cutoff at 1 for any
        // resonance.
        return damping_ * band;
    }
  }

 private:
  Filter mode_;
  double damping_;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

double pitchAt(const Layer& layer, double t) {
  if (layer.pitchEnd <= 0.0) return layer.pitch;
  // Closes the distance exponentially: from 160 to 48 with a glide of 0.03, the pitch is about 89
  // after 0.03 seconds.
  return layer.pitchEnd + (layer.pitch - layer.pitchEnd) * std::exp(-t / layer.glide);
}

// Both branches give 1 at the end of the attack, so the level does not jump there. An attack of 0
// skips the rise and with it the division.
double envelopeAt(const Layer& layer, double t) {
  if (t < layer.attack) return t / layer.attack;
  return std::exp(-(t - layer.attack) / layer.decay);
}

void addLayer(const Layer& layer, int sampleRate, NoiseSource& noise, std::vector<double>& mix) {
  constexpr double kInaudible = 1e-4;
  const double nyquistGuard = 0.45 * sampleRate;
  SweptFilter filter(layer.filter, layer.resonance);
  double phase = 0.0;
  // A start at or past the clip's end leaves the loop nothing to do.
  const auto first = static_cast<std::size_t>(std::lround(layer.start * sampleRate));
  for (std::size_t i = first; i < mix.size(); ++i) {
    const double t = static_cast<double>(i - first) / sampleRate;
    const double envelope = envelopeAt(layer, t);
    // The level is also near zero while it rises, so the test waits for the attack to end;
    // otherwise the layer would stop at its first sample. The decay reaches the limit after about
    // 9.2 time constants, or 0.46 seconds for a decay of 0.05.
    if (t > layer.attack && envelope < kInaudible) break;
    const double pitch = pitchAt(layer, t);
    double value = 0.0;
    switch (layer.wave) {
      case Wave::Sine:
        // A tone too high for the sample rate would fold back to a wrong, lower pitch, so it is
        // silenced. At 8000 Hz the limit is 3600, and a tone of 5930 drops out.
        value = pitch < nyquistGuard ? std::sin(phase) : 0.0;
        break;
      case Wave::Buzz:
        // tanh flattens the tops of the sine, and dividing by tanh(3) brings the peak back to 1.
        value = std::tanh(3.0 * std::sin(phase)) / std::tanh(3.0);
        break;
      case Wave::Noise:
        value = filter.process(noise.next(), pitch, sampleRate);
        break;
    }
    // The phase is summed step by step and not computed from t, so a gliding pitch bends the wave
    // without a jump. fmod keeps the number small, which the sine cannot notice because it repeats
    // every 2 pi.
    phase = std::fmod(phase + 2.0 * std::numbers::pi * pitch / sampleRate, 2.0 * std::numbers::pi);
    mix[i] += layer.gain * envelope * value;
  }
}

SoundClip render(const Recipe& recipe, int sampleRate) {
  std::vector<double> mix(static_cast<std::size_t>(recipe.length * sampleRate), 0.0);
  NoiseSource noise(seedFor(recipe.name));
  for (const Layer& layer : recipe.layers) addLayer(layer, sampleRate, noise, mix);

  // Rings still sounding at the end would otherwise stop with a click.
  const auto fade = std::min(mix.size(), static_cast<std::size_t>(kFadeOut * sampleRate));
  // i counts back from the end: the last sample becomes 0, the one before it is scaled by 1/fade,
  // and so on. At 48000 Hz the fade covers 240 samples.
  for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);

  double peak = 0.0;
  for (const double s : mix) peak = std::max(peak, std::abs(s));
  // The peak is taken after the fade, so it is that of the samples actually kept. A silent mix
  // gets a scale of 0 instead of a division by zero.
  const double scale = peak > 0.0 ? kPeak / peak : 0.0;
  SoundClip clip{std::string(recipe.name), {}, sampleRate};
  clip.samples.reserve(mix.size());
  for (const double s : mix) clip.samples.push_back(static_cast<float>(s * scale));
  return clip;
}

}  // namespace

namespace {

void checkRate(int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    throw std::invalid_argument("sound library sample rate must be 8000..192000 Hz, got " + std::to_string(sampleRate));
  }
}

}  // namespace

std::vector<SoundClip> synthesizeSoundLibrary(int sampleRate) {
  checkRate(sampleRate);
  std::vector<SoundClip> clips;
  clips.reserve(recipes().size());
  for (const Recipe& recipe : recipes()) clips.push_back(render(recipe, sampleRate));
  return clips;
}

std::size_t soundLibrarySize() { return recipes().size(); }

SoundClip synthesizeLibrarySound(std::size_t index, int sampleRate) {
  // Checked before the index, so a call with both a bad rate and a bad index throws
  // invalid_argument.
  checkRate(sampleRate);
  if (index >= recipes().size()) {
    throw std::out_of_range("sound library has " + std::to_string(recipes().size()) + " sounds, asked for number " +
                            std::to_string(index));
  }
  return render(recipes()[index], sampleRate);
}

}  // namespace assets
