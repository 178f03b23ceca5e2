#pragma once
// The game's sounds on the web: the synthesized library in WebAudio buffers at the context's own
// rate, every voice through one gain node that is the global volume. The browser keeps audio
// suspended until the first touch; sounds asked for before it are dropped, not queued.

#include <map>
#include <string>

#include "engine/sound.h"

namespace platform {

class WebAudioSound final : public engine::Sound {
 public:
  // Opens the page's audio context and fills it with the library; silent where there is none.
  WebAudioSound();

  // A new voice of the library sound; unknown names and sounds before the first touch are dropped.
  void play(const std::string& name) override;
  // Keeps the volume clamped to 0..1; a NaN leaves it unchanged.
  void setVolume(double volume) override;
  double volume() const override { return volume_; }
  // Silences everything (and lets the audio device sleep) while the page is away.
  void setMuted(bool muted);
  // Whether the browser gave the page an audio context at all.
  bool hasAudio() const { return !indices_.empty(); }

 private:
  std::map<std::string, int> indices_;
  double volume_ = 1;
};

}  // namespace platform
