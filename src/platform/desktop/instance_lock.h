#pragma once
// One game at a time on a save: a second one would play on while the first rewrites it, and
// each would hold up the other's writes.

#include <memory>
#include <string>

#include "engine/log.h"

namespace platform {

class InstanceLock {
 public:
  // What came of trying to take the lock.
  struct Attempt {
    // Null when the lock was not taken.
    std::unique_ptr<InstanceLock> lock;
    // Another process holds it; otherwise a null lock means it could not be made at all.
    bool heldByAnother = false;
    std::string why;
  };

  // The lock beside the save at savePath (savePath.lock, made with its folders when missing).
  static Attempt take(const std::string& savePath);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

// Takes the lock for the save at savePath into lock. False when another game holds it: the
// player is told in a message box and on stderr (through log), and this game should not start.
// A lock that cannot be made at all (a read-only folder, where the save cannot be written
// either) is logged, and the game plays without it rather than claim that another one runs.
bool claimSave(const std::string& savePath, engine::Log& log, std::unique_ptr<InstanceLock>& lock);

}  // namespace platform
