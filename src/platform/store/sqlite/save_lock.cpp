#include "platform/store/sqlite/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/store/sqlite/private_folders.h"

namespace platform {

SaveLock::Attempt SaveLock::take(const std::string& savePath) {
  if (const auto folder = std::filesystem::path(savePath).parent_path(); !folder.empty()) {
    makePrivateFolders(folder);
  }
  // Read access is all flock needs, so a save the player cannot write is still locked. Without
  // O_NONBLOCK a FIFO in the save's place would hold the game before its window, forever.
  const int fd = ::open(savePath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return {nullptr, false, "cannot open " + savePath + ": " + std::strerror(errno)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {nullptr, false, savePath + " is not a regular file"};
  }
  // flock, not fcntl: SQLite's own fcntl locks on the same file are not disturbed by this one,
  // and this descriptor stays open until the store has closed, so closing it drops none of them.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return {nullptr, true, "another Marksman is playing on " + savePath};
    return {nullptr, false, "cannot lock " + savePath + ": " + std::strerror(error)};
  }
  return {std::unique_ptr<SaveLock>(new SaveLock(fd)), false, ""};
}

bool SaveLock::follow(const std::string& savePath) {
  struct stat locked {};
  struct stat named {};
  if (::fstat(fd_, &locked) != 0 || ::stat(savePath.c_str(), &named) != 0) return true;
  if (locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) return true;
  Attempt next = take(savePath);
  if (!next.lock) return !next.heldByAnother;
  std::swap(fd_, next.lock->fd_);
  return true;
}

SaveLock::~SaveLock() { ::close(fd_); }

}  // namespace platform
