/*
 * Notes a call, then forwards it, for sound, vibration and log, with ads handled by AdRecorder.
 * RecordedServices copies the real services and swaps in a recorder for those present; take drains
 * the recorders into one ServiceActivity. The real services must outlive it, as the recorders hold
 * references.
 */
#include "platform/seam/recorders.h"

#include <memory>
#include <utility>

namespace platform {

void SoundRecorder::play(const std::string& name) {
  started_.push_back(name);
  inner_.play(name);
}

std::vector<std::string> SoundRecorder::takeStarted() { return std::exchange(started_, {}); }

void VibrationRecorder::vibrate(int milliseconds) {
  lengths_.push_back(milliseconds);
  inner_.vibrate(milliseconds);
}

std::vector<int> VibrationRecorder::takeLengths() { return std::exchange(lengths_, {}); }

void LogRecorder::write(const std::string& line) {
  lines_.push_back(line);
  inner_.write(line);
}

std::vector<std::string> LogRecorder::takeLines() { return std::exchange(lines_, {}); }

RecordedServices::RecordedServices(const game::Services& real) : services_(real) {
  // The member owns the recorder and services_ borrows it; a null service gets none and stays null
  // for the game.
  if (real.sound) services_.sound = (sound_ = std::make_unique<SoundRecorder>(*real.sound)).get();
  if (real.vibration) {
    services_.vibration = (vibration_ = std::make_unique<VibrationRecorder>(*real.vibration)).get();
  }
  if (real.log) services_.log = (log_ = std::make_unique<LogRecorder>(*real.log)).get();
  // Building this recorder also redirects the real ad service's events at once.
  if (real.ads) services_.ads = (ads_ = std::make_unique<AdRecorder>(*real.ads)).get();
}

ServiceActivity RecordedServices::take() {
  ServiceActivity activity;
  if (sound_) activity.sounds = sound_->takeStarted();
  if (vibration_) activity.vibrations = vibration_->takeLengths();
  if (log_) activity.log = log_->takeLines();
  if (ads_) activity.adCalls = ads_->takeCalls();
  return activity;
}

}  // namespace platform
