#pragma once
// The game on the headless back end: fake clock, recording services, a store in memory or in
// a SQLite file. Tests, benchmarks and marksman-sim drive the real game through it.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "game/kernel/game_root.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/recording_vibration.h"
#include "platform/headless/scripted_ads.h"
#include "platform/session/game_session.h"
#include "platform/store/sqlite/save_lock.h"

namespace platform {

// Another game plays on the save file the options name.
class SaveInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HeadlessOptions {
  std::string storePath;  // empty: the store lives in memory
  std::uint64_t seed = 1;
  bool ads = true;
  bool vibration = true;
  // A store the caller owns and keeps alive for the run; when set, storePath is not used.
  engine::Store* store = nullptr;
};

class HeadlessGame {
 public:
  static constexpr double kTickMs = 1000.0 / 60.0;

  // Throws SaveInUse when another game holds the save file's lock.
  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  // Ends the run and launches the game again on the same store.
  void restart();
  // N ticks; before each the clock moves one sixtieth of a second and due events arrive.
  void tick(int count = 1);
  // Real time passes without a tick: timers fire.
  void wait(double ms);

  void down(int finger, double x, double y);
  void move(int finger, double x, double y);
  void up(int finger, double x, double y);
  // A new finger goes down and up at the point.
  void tapAt(double x, double y);
  void mouseDown(double x, double y);
  void mouseMove(double x, double y);
  void mouseUp(double x, double y);
  void clickAt(double x, double y);

  engine::Runtime& runtime() { return session_->runtime(); }
  game::GameRoot& game() { return session_->game(); }
  engine::Node& root() { return runtime().root(); }
  engine::Store& store() { return options_.store ? *options_.store : *store_; }
  engine::Random& random() { return random_; }
  RecordingSound& sound() { return sound_; }
  MemoryLog& log() { return log_; }
  // Null when the run has no such service.
  RecordingVibration* vibration() { return options_.vibration ? &vibration_ : nullptr; }
  ScriptedAds* ads() { return options_.ads ? ads_.get() : nullptr; }
  // Delivers the events that input or ad calls raised.
  void deliver() { runtime().deliverDeferred(); }

 private:
  void openStore();
  void launch();

  HeadlessOptions options_;
  MemoryLog log_;
  RecordingSound sound_;
  RecordingVibration vibration_;
  std::unique_ptr<ScriptedAds> ads_;
  engine::Random random_;
  // Held from the first opening of a save file to the end, across restarts, and let go only
  // after the store has closed the file.
  std::unique_ptr<SaveLock> lock_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<GameSession> session_;
  // Taps take ids no script can hold: scripts use 0 and up, and the mouse is -1.
  int nextTapFinger_ = -2;
};

}  // namespace platform
