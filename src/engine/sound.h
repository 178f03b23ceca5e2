#pragma once
#include <string>

namespace engine {

// Plays the named sounds of the game's library at one global volume.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts a new voice of the named library sound; unknown names are ignored.
  virtual void play(const std::string& name) = 0;
  // Global volume from 0 (silent) to 1.
  virtual void setVolume(double volume) = 0;
  virtual double volume() const = 0;
};

}  // namespace engine
