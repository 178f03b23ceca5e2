/*
 * Opens the page's audio, fills it with synthesized clips and plays them by index. prepare() has
 * to be called until it answers true, as each call does one step. made_ is both the next library
 * sound to make and the index stored under its name, so the page must number clips in the order
 * they are added.
 */
#include "platform/web/web_audio_sound.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "assets/sounds/sound_library.h"

namespace platform {
namespace {

// The library's synthesis accepts these rates; a context outside them stays silent.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;

// The | 0 turns a missing answer into 0, which prepare() takes as no audio.
EM_JS(int, marksman_audio_open, (), { return Module.marksmanAudio.open() | 0; });

// HEAPF32 counts in 4-byte floats, hence the shifted address. slice copies the samples, which
// prepare() frees on return.
EM_JS(void, marksman_audio_add, (const float* samples, int count, int rate),
      { Module.marksmanAudio.add(HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate); });

EM_JS(void, marksman_audio_play, (int index), { Module.marksmanAudio.play(index); });
EM_JS(void, marksman_audio_volume, (double volume), { Module.marksmanAudio.setVolume(volume); });
EM_JS(void, marksman_audio_muted, (int muted), { Module.marksmanAudio.setMuted(muted); });

}  // namespace

bool WebAudioSound::prepare() {
  if (ready_) return true;
  if (!opened_) {
    opened_ = true;
    const int rate = marksman_audio_open();
    if (rate >= kLowestRate && rate <= kHighestRate) rate_ = rate;
    // A rate out of range leaves rate_ at 0 and ends the preparation here.
    ready_ = rate_ == 0;
    return ready_;
  }
  const assets::SoundClip clip = assets::synthesizeLibrarySound(made_, rate_);
  marksman_audio_add(clip.samples.data(), static_cast<int>(clip.samples.size()), clip.sampleRate);
  indices_[clip.name] = static_cast<int>(made_);
  ready_ = ++made_ == assets::soundLibrarySize();
  return ready_;
}

void WebAudioSound::play(const std::string& name) {
  if (const auto it = indices_.find(name); it != indices_.end()) marksman_audio_play(it->second);
}

void WebAudioSound::setVolume(double volume) {
  if (std::isnan(volume)) return;
  const double clamped = std::clamp(volume, 0.0, 1.0);
  // The options panel restates the volume every tick; only a change reaches the mixer.
  if (clamped == volume_) return;
  volume_ = clamped;
  marksman_audio_volume(volume_);
}

void WebAudioSound::setMuted(bool muted) { marksman_audio_muted(muted ? 1 : 0); }

}  // namespace platform
