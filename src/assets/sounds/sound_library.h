#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace assets {

// One library sound: mono samples in [-1, 1] at the given rate.
struct SoundClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 0;
};

// Builds every sound the game names, the same samples on every call; throws std::invalid_argument for a rate outside
// 8000..192000.
std::vector<SoundClip> synthesizeSoundLibrary(int sampleRate = 44100);

// The library one sound at a time, for a caller that spreads the work: soundLibrarySize()
// sounds, the one at index exactly as synthesizeSoundLibrary gives it; throws
// std::invalid_argument for a bad rate, std::out_of_range for an index past the end.
std::size_t soundLibrarySize();
SoundClip synthesizeLibrarySound(std::size_t index, int sampleRate);

}  // namespace assets
