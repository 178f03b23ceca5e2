/*
 * Clips are brought to the output rate once, when the mixer is built, and then added together as
 * mono floats whenever SDL asks for more sound. SDL calls back on its own audio thread, so play,
 * setVolume and setMuted hold the device lock while they change the mixer. Without audio or a
 * device the game goes on silently, and device_ stays 0 to mark that.
 */
#include "platform/desktop/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Below the knee samples pass untouched; above it they bend smoothly towards full scale, so
// a volley of overlapping shots gets louder without the harsh edge of hard clipping.
float softLimit(float sample) {
  constexpr float kKnee = 0.6f;
  const float magnitude = std::abs(sample);
  if (magnitude <= kKnee) return sample;
  // The curve leaves the knee with a slope of 1, so there is no kink, and it never passes full
  // scale: 1.0 becomes about 0.905 and 2.0 about 0.999.
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, sample);
}

// Interpolates linearly between neighbouring samples. From 22050 to 44100 Hz the step is 0.5, so
// 100 samples become 200, and output 3 lies halfway between samples 1 and 2.
std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate) {
  if (fromRate == toRate || samples.empty()) return samples;
  const double step = static_cast<double>(fromRate) / toRate;
  const auto length = static_cast<std::size_t>(std::llround(static_cast<double>(samples.size()) / step));
  std::vector<float> out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto left = std::min(static_cast<std::size_t>(at), samples.size() - 1);
    // Past the last sample there is no neighbour, so the last one is repeated instead of reading
    // beyond the end.
    const auto right = std::min(left + 1, samples.size() - 1);
    const auto frac = static_cast<float>(at - static_cast<double>(left));
    out[i] = samples[left] + (samples[right] - samples[left]) * frac;
  }
  return out;
}

// The samples of a clip index, or none for -1 (a name the library lacks) and any other stray index.
const std::vector<float>* samplesOf(const std::vector<std::vector<float>>& clips, int clip) {
  if (clip < 0 || static_cast<std::size_t>(clip) >= clips.size()) return nullptr;
  return &clips[static_cast<std::size_t>(clip)];
}

// Keeps SDL from running the audio callback for as long as it lives; with device 0 it does
// nothing.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SoundMixer::SoundMixer(std::vector<assets::SoundClip> clips, int outputRate) {
  if (outputRate <= 0) throw std::invalid_argument("sound mixer output rate must be positive");
  for (assets::SoundClip& clip : clips) {
    if (clip.sampleRate <= 0) {
      throw std::invalid_argument("sound clip \"" + clip.name + "\" has no sample rate");
    }
    // Taken before the push, the size is the index the clip is about to get. Of two clips with the
    // same name, find returns the later.
    index_[clip.name] = static_cast<int>(clips_.size());
    clips_.push_back(clip.sampleRate == outputRate ? std::move(clip.samples)
                                                   : resample(clip.samples, clip.sampleRate, outputRate));
  }
}

int SoundMixer::find(const std::string& name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? -1 : found->second;
}

void SoundMixer::start(int clip) {
  const std::vector<float>* samples = samplesOf(clips_, clip);
  if (!samples || samples->empty()) return;
  auto remaining = [this](const Voice& voice) -> std::size_t {
    const std::vector<float>* playing = samplesOf(clips_, voice.clip);
    return playing ? playing->size() - voice.position : 0;
  };
  // A voice without a clip has 0 samples left, so it is picked before a playing one. When all are
  // busy, the one nearest its end gives way: with 300 and 50 samples left, the second is replaced.
  Voice& slot = *std::min_element(voices_.begin(), voices_.end(),
                                  [&](const Voice& a, const Voice& b) { return remaining(a) < remaining(b); });
  slot = Voice{clip, 0};
}

void SoundMixer::render(float* out, int frames) {
  const auto count = static_cast<std::size_t>(std::max(frames, 0));
  std::fill(out, out + count, 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>* playing = samplesOf(clips_, voice.clip);
    if (!playing) continue;
    const std::vector<float>& samples = *playing;
    // The subtraction cannot wrap, because a voice starts at 0 and is reset below as soon as it
    // reaches the end of its clip.
    const std::size_t n = std::min(count, samples.size() - voice.position);
    for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i];
    voice.position += n;
    if (voice.position >= samples.size()) voice = Voice{};
  }
  const float target = muted_ ? 0.0f : volume_;
  constexpr float kStep = 1.0f / kRampFrames;
  for (std::size_t i = 0; i < count; ++i) {
    // The gain moves at most kStep per frame and stops at the target, so a mute or volume change
    // fades over up to kRampFrames frames instead of clicking.
    gain_ = gain_ < target ? std::min(target, gain_ + kStep) : std::max(target, gain_ - kStep);
    out[i] = softLimit(out[i] * gain_);
  }
}

std::size_t SoundMixer::activeVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.clip >= 0; }));
}

SdlSound::SdlSound(std::vector<assets::SoundClip> clips) : mixer_(std::move(clips), kSampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: audio unavailable, playing silently (%s)\n", SDL_GetError());
    return;
  }
  ownsSubsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  // About 12 ms at 44.1 kHz: short enough that a shot is heard with the muzzle flash.
  wanted.samples = 512;
  wanted.callback = &SdlSound::callback;
  // The callback gets this very object, so it must stay at its address while the device is open.
  wanted.userdata = this;
  // No allowed changes: SDL converts our mono float stream to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "sound: no audio device, playing silently (%s)\n", SDL_GetError());
    return;
  }
  // SDL opens devices paused; from here on the callback may run at any moment.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  // Closing the device ends the callbacks before the mixer they read is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(const std::string& name) {
  const int clip = mixer_.find(name);
  // The lookup needs no lock, since the callback never touches the name index.
  if (clip < 0 || device_ == 0) return;
  DeviceLock lock(device_);
  mixer_.start(clip);
}

void SdlSound::setVolume(double volume) {
  // std::clamp would let NaN through, and as NaN equals nothing the check for a change would never
  // stop it.
  if (std::isnan(volume)) return;
  const double clamped = std::clamp(volume, 0.0, 1.0);
  // The options panel restates the volume every tick; only a change reaches the mixer.
  if (clamped == volume_) return;
  volume_ = clamped;
  DeviceLock lock(device_);
  mixer_.setVolume(static_cast<float>(volume_));
}

void SdlSound::setMuted(bool muted) {
  muted_ = muted;
  DeviceLock lock(device_);
  mixer_.setMuted(muted);
}

void SdlSound::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* sound = static_cast<SdlSound*>(self);
  // One channel means one float per frame, so 2048 bytes are 512 frames.
  sound->mixer_.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace platform
