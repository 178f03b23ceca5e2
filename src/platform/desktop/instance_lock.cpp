#include "platform/desktop/instance_lock.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/store/sqlite/private_folders.h"

namespace platform {

std::unique_ptr<InstanceLock> InstanceLock::take(const std::string& savePath, std::string& why) {
  if (const auto folder = std::filesystem::path(savePath).parent_path(); !folder.empty()) {
    makePrivateFolders(folder);
  }
  const std::string path = savePath + ".lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // flock, not fcntl: SQLite's own fcntl locks on the save are not disturbed by this one.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    why = errno == EWOULDBLOCK ? "another Marksman is playing on " + savePath
                               : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

std::unique_ptr<InstanceLock> claimSave(const std::string& savePath, engine::Log& log) {
  std::string why;
  auto lock = InstanceLock::take(savePath, why);
  if (lock) return lock;
  const std::string message = "Marksman is already running: " + why +
                              ".\nClose that game first, or play this one on another save.";
  log.write(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Marksman is already running", message.c_str(), nullptr);
  return nullptr;
}

}  // namespace platform
