#pragma once
// One game at a time on a save: a second one would play on while the first rewrites it, and
// each would hold up the other's writes.

#include <memory>
#include <string>

#include "engine/log.h"

namespace platform {

class InstanceLock {
 public:
  // The lock beside the save at savePath (savePath.lock, made with its folders when missing);
  // null when another process holds it or it cannot be made, with the reason in why.
  static std::unique_ptr<InstanceLock> take(const std::string& savePath, std::string& why);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

// Takes the lock for the save at savePath; when another game holds it, tells the player in a
// message box and on stderr (through log) and answers null, and the game should not start.
std::unique_ptr<InstanceLock> claimSave(const std::string& savePath, engine::Log& log);

}  // namespace platform
