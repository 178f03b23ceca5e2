#pragma once
// Wrappers that pass every call on to a back end's real service and remember it, so the seam's
// state query can list what the game asked of the device. They change nothing of what happens.

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sound.h"
#include "engine/vibration.h"
#include "game/kernel/services.h"
#include "platform/seam/ad_recorder.h"
#include "platform/seam/queries.h"

namespace platform {

class SoundRecorder final : public engine::Sound {
 public:
  explicit SoundRecorder(engine::Sound& inner) : inner_(inner) {}
  // Records the name, then plays it.
  void play(const std::string& name) override;
  void setVolume(double volume) override { inner_.setVolume(volume); }
  double volume() const override { return inner_.volume(); }
  // The names started since the previous take, in order.
  std::vector<std::string> takeStarted();

 private:
  engine::Sound& inner_;
  std::vector<std::string> started_;
};

class VibrationRecorder final : public engine::Vibration {
 public:
  explicit VibrationRecorder(engine::Vibration& inner) : inner_(inner) {}
  // Records the length as asked, then vibrates.
  void vibrate(int milliseconds) override;
  // The lengths asked for since the previous take, in order.
  std::vector<int> takeLengths();

 private:
  engine::Vibration& inner_;
  std::vector<int> lengths_;
};

class LogRecorder final : public engine::Log {
 public:
  explicit LogRecorder(engine::Log& inner) : inner_(inner) {}
  // Records the line, then writes it.
  void write(const std::string& line) override;
  // The lines written since the previous take, in order.
  std::vector<std::string> takeLines();

 private:
  engine::Log& inner_;
  std::vector<std::string> lines_;
};

// A set of services with a recorder around each one present; store and random pass as they are.
class RecordedServices {
 public:
  explicit RecordedServices(const game::Services& real);
  RecordedServices(const RecordedServices&) = delete;
  RecordedServices& operator=(const RecordedServices&) = delete;

  // The services to hand the game: the recorders in place of the real ones.
  const game::Services& services() const { return services_; }
  // Everything recorded since the previous take; an absent service contributes an empty list.
  ServiceActivity take();

 private:
  std::unique_ptr<SoundRecorder> sound_;
  std::unique_ptr<VibrationRecorder> vibration_;
  std::unique_ptr<LogRecorder> log_;
  std::unique_ptr<AdRecorder> ads_;
  game::Services services_;
};

}  // namespace platform
