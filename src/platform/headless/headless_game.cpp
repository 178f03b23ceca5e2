/*
 * Runs the real game session without a screen, feeding it time and input by hand. The store is
 * opened first, then a launch builds the ad network and a session that borrows the store, sound,
 * vibration, ads, log and random source as raw pointers. So the session has to go before whatever
 * it borrows. Input calls go to the runtime and then deliver the events they raised before
 * returning.
 */
#include "platform/headless/headless_game.h"

#include "platform/store/memory/memory_store.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace platform {

HeadlessGame::HeadlessGame(HeadlessOptions options) : options_(std::move(options)), random_(options_.seed) {
  openStore();
  launch();
}

HeadlessGame::~HeadlessGame() {
  session_.reset();
  store_.reset();
}

void HeadlessGame::openStore() {
  if (options_.store) return;
  if (options_.storePath.empty()) {
    store_ = std::make_unique<MemoryStore>();
  } else {
    // A lock once gained is kept, so a restart reopens the file without taking it again. When none
    // was gained and nobody else holds it, play goes on and the next restart tries once more.
    if (!lock_) {
      SaveLock::Attempt attempt = SaveLock::take(options_.storePath);
      if (attempt.heldByAnother) throw SaveInUse(attempt.why);
      if (!attempt.lock) log_.write("Playing without the one-game lock: " + attempt.why);
      lock_ = std::move(attempt.lock);
    }
    store_ = SqliteStore::open(options_.storePath, log_);
    if (lock_ && !lock_->follow(options_.storePath)) throw SaveInUse("another Marksman took the new save");
  }
}

void HeadlessGame::launch() {
  // A new launch meets a new ad network, but the calls the last one heard are still to report.
  std::vector<std::string> unreported = ads_ ? ads_->takeCalls() : std::vector<std::string>{};
  ads_ = std::make_unique<ScriptedAds>();
  ads_->keepCalls(std::move(unreported));
  session_ = std::make_unique<GameSession>(SessionParts{.services = {.store = &store(),
                                                                     .sound = &sound_,
                                                                     .vibration = vibration(),
                                                                     .ads = options_.ads ? &ads_->service() : nullptr,
                                                                     .log = &log_,
                                                                     .random = &random_}});
}

// The random source is not reseeded, so a relaunch carries on its sequence. A memory store or a
// caller's store keeps its contents, as only a file store is reopened.
void HeadlessGame::restart() {
  session_.reset();
  // A file store is closed and opened again, as a new launch of the game would.
  if (!options_.storePath.empty() && !options_.store) {
    store_.reset();
    openStore();
  }
  sound_.setVolume(1);
  launch();
}

void HeadlessGame::tick(int count) {
  for (int i = 0; i < count; ++i) runtime().step(kTickMs);
}

void HeadlessGame::wait(double ms) {
  runtime().advanceClock(ms);
  // Due timers run against the advanced clock first, so events they raise go out in the delivery
  // below.
  runtime().timers().deliverDue(runtime().now());
  deliver();
}

void HeadlessGame::down(int finger, double x, double y) {
  runtime().input().touchDown(finger, {x, y});
  deliver();
}

void HeadlessGame::move(int finger, double x, double y) {
  runtime().input().touchMove(finger, {x, y});
  deliver();
}

void HeadlessGame::up(int finger, double x, double y) {
  runtime().input().touchUp(finger, {x, y});
  deliver();
}

void HeadlessGame::tapAt(double x, double y) {
  // The first tap uses id -2, the next -3, so no two taps share a finger.
  const int finger = nextTapFinger_--;
  down(finger, x, y);
  up(finger, x, y);
}

void HeadlessGame::mouseDown(double x, double y) {
  runtime().input().mouseDown({x, y});
  deliver();
}

void HeadlessGame::mouseMove(double x, double y) {
  runtime().input().mouseMove({x, y});
  deliver();
}

void HeadlessGame::mouseUp(double x, double y) {
  runtime().input().mouseUp({x, y});
  deliver();
}

void HeadlessGame::clickAt(double x, double y) {
  mouseDown(x, y);
  mouseUp(x, y);
}

}  // namespace platform
