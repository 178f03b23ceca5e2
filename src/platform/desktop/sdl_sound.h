#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/sounds/sound_library.h"
#include "engine/sound.h"

namespace platform {

// The desktop's own small mixer: overlapping voices, a gain that glides to avoid clicks and
// a soft limiter. It does no locking; SdlSound calls it under the audio device lock.
class SoundMixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;
  // Frames over which a change of volume or of mute is spread.
  static constexpr int kRampFrames = 256;

  // Takes the clips, resampling any whose rate differs from the output rate.
  SoundMixer(std::vector<assets::SoundClip> clips, int outputRate);
  // The clip index of a name, or -1 for a name the library lacks.
  int find(const std::string& name) const;
  // Starts a voice of the clip; when all voices are busy the one nearest its end gives way.
  void start(int clip);
  // The gain the output glides to, 0..1.
  void setVolume(float volume) { volume_ = volume; }
  // Glides the output to silence while set; voices keep running so none resumes stale.
  void setMuted(bool muted) { muted_ = muted; }
  // Mixes the next `frames` mono samples into `out`, overwriting it.
  void render(float* out, int frames);
  // Voices still sounding.
  std::size_t activeVoices() const;

 private:
  struct Voice {
    int clip = -1;
    std::size_t position = 0;
  };

  std::vector<std::vector<float>> clips_;
  std::unordered_map<std::string, int> index_;
  std::array<Voice, kMaxVoices> voices_{};
  float volume_ = 1.0f;
  bool muted_ = false;
  float gain_ = 1.0f;
};

// engine::Sound on an SDL audio device; without a device it stays silent but keeps its volume.
class SdlSound : public engine::Sound {
 public:
  static constexpr int kSampleRate = 44100;

  // Opens the default output device; on failure logs one line to stderr and plays nothing.
  explicit SdlSound(std::vector<assets::SoundClip> clips);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(const std::string& name) override;
  void setVolume(double volume) override;
  double volume() const override { return volume_; }
  // Silences output while the window is hidden or unfocused, keeping the volume setting.
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  // Whether an audio device is open, so that sound can be heard at all.
  bool hasDevice() const { return device_ != 0; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);

  SoundMixer mixer_;
  std::uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
  double volume_ = 1.0;
  bool muted_ = false;
};

}  // namespace platform
