#pragma once
// One game at a time on a save: a second one would play on while the first rewrites it, and
// each would hold up the other's writes. The lock is held on the save file itself, so every
// path that reaches the same file (a symlink, a hard link, a relative name) meets the same lock,
// and no lock file beside it can run past the longest name a folder allows.

#include <memory>
#include <string>

namespace platform {

class SaveLock {
 public:
  // What came of trying to take the lock.
  struct Attempt {
    // Null when the lock was not taken.
    std::unique_ptr<SaveLock> lock;
    // Another process holds it; otherwise a null lock means it could not be taken at all.
    bool heldByAnother = false;
    std::string why;
  };

  // Takes the lock on the save at savePath, making the save (empty, for the player alone) and
  // its folders when they are missing. Never waits: not for another game, and not for a pipe
  // or a device that stands where the save should be.
  static Attempt take(const std::string& savePath);
  // Moves the lock to the file that savePath names now, when that is another file than the one
  // locked (a damaged save moved aside and a new one made in its place); false when it is held.
  bool follow(const std::string& savePath);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
