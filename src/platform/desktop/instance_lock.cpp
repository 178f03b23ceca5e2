/*
 * Settles at start-up whether this game may use the save, and holds the player at a message box
 * when it may not.
 */
#include "platform/desktop/instance_lock.h"

#include "platform/desktop/ending_signals.h"

namespace platform {

bool claimSave(const std::string& savePath, engine::Log& log, std::unique_ptr<SaveLock>& lock) {
  SaveLock::Attempt attempt = SaveLock::take(savePath);
  // Moved out before the test, so the caller's lock is null on both paths below.
  lock = std::move(attempt.lock);
  if (lock) return true;
  if (!attempt.heldByAnother) {
    log.write("Playing without the one-game lock: " + attempt.why);
    return true;
  }
  const std::string message =
      "Marksman is already running: " + attempt.why + ".\nClose that game first, or play this one on another save.";
  log.write(message);
  showMessageBoxUntilSignal("Marksman is already running", message.c_str());
  return false;
}

}  // namespace platform
