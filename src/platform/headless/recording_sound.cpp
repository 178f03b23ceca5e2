/*
 * Collects started names until takeStarted moves them out, and keeps a volume for the game to read
 * back.
 */
#include "platform/headless/recording_sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void RecordingSound::play(const std::string& name) { started_.push_back(name); }

void RecordingSound::setVolume(double volume) {
  // Checked first because a clamp lets NaN through.
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0, 1.0);
}

std::vector<std::string> RecordingSound::takeStarted() { return std::exchange(started_, {}); }

}  // namespace platform
