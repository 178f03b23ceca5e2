#pragma once
// The game's sounds on the web: the synthesized library in WebAudio buffers, every voice through
// one gain node that is the global volume. The browser keeps audio suspended until the first
// touch; sounds asked for before it are dropped, not queued.
//
// Nothing is made on construction: the page shows its first frame without waiting for the
// synthesis, which then runs one step an animation frame. The audio context itself is opened by
// the player's first touch (browser.js), as no sound could play before it anyway.

#include <cstddef>
#include <map>
#include <string>

#include "engine/sound.h"

namespace platform {

class WebAudioSound final : public engine::Sound {
 public:
  // One step of getting ready: the first asks the page for the rate to make sounds at, each
  // later one adds a library sound. Answers true once nothing is left to do (at once where there is no audio).
  bool prepare();
  bool ready() const { return ready_; }

  // A new voice of the library sound; unknown names, sounds not made yet and sounds before the
  // first touch are dropped.
  void play(const std::string& name) override;
  // Keeps the volume clamped to 0..1; a NaN leaves it unchanged.
  void setVolume(double volume) override;
  double volume() const override { return volume_; }
  // Silences everything (and lets the audio device sleep) while the page is away.
  void setMuted(bool muted);
  // Whether the browser offers WebAudio at all; known once prepare() has run.
  bool hasAudio() const { return rate_ > 0; }

 private:
  std::map<std::string, int> indices_;
  double volume_ = 1;
  bool opened_ = false;
  bool ready_ = false;
  int rate_ = 0;
  std::size_t made_ = 0;
};

}  // namespace platform
