#include "platform/desktop/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/desktop/ending_signals.h"
#include "platform/store/sqlite/private_folders.h"

namespace platform {

InstanceLock::Attempt InstanceLock::take(const std::string& savePath) {
  if (const auto folder = std::filesystem::path(savePath).parent_path(); !folder.empty()) {
    makePrivateFolders(folder);
  }
  const std::string path = savePath + ".lock";
  // Read access is all flock needs, so a lock file the player cannot write still works.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return {nullptr, false, "cannot open " + path + ": " + std::strerror(errno)};
  // flock, not fcntl: SQLite's own fcntl locks on the save are not disturbed by this one.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return {nullptr, true, "another Marksman is playing on " + savePath};
    return {nullptr, false, "cannot lock " + path + ": " + std::strerror(error)};
  }
  return {std::unique_ptr<InstanceLock>(new InstanceLock(fd)), false, ""};
}

InstanceLock::~InstanceLock() { ::close(fd_); }

bool claimSave(const std::string& savePath, engine::Log& log, std::unique_ptr<InstanceLock>& lock) {
  InstanceLock::Attempt attempt = InstanceLock::take(savePath);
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
