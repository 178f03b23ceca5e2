#include "platform/desktop/desktop_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The log file for appending, or null. It is the player's alone, and only ever a plain file of
// its own: a symlink is not followed (the log would write wherever it points), and a FIFO in its
// place neither blocks the game nor takes its lines.
std::FILE* openLogFile(const std::string& path, int extraFlags) {
  const int fd = ::open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags, 0600);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // A log an earlier version left readable by all is made the player's alone.
  ::fchmod(fd, 0600);
  std::FILE* file = ::fdopen(fd, "ab");
  if (!file) ::close(fd);
  return file;
}

}  // namespace

DesktopLog::DesktopLog(bool echo, std::uintmax_t capBytes) : echo_(echo), capBytes_(capBytes) {}

DesktopLog::~DesktopLog() {
  if (file_) std::fclose(file_);
}

void DesktopLog::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  path_ = path;
  file_ = openLogFile(path, 0);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  size_ = error ? 0 : size;
  if (!file_) toTerminal("cannot write the log file " + path + ", logging here instead");
}

void DesktopLog::write(const std::string& line) {
  // The extra 1 is the newline. An empty file takes even a line longer than the cap, as starting
  // afresh would gain nothing.
  if (file_ && size_ > 0 && size_ + line.size() + 1 > capBytes_) startAfresh();
  if (echo_ || !file_) toTerminal(line);
  if (!file_) return;
  std::fprintf(file_, "%s\n", line.c_str());
  // A line that waits in a buffer is lost with a crash, and the log is read after one.
  std::fflush(file_);
  size_ += line.size() + 1;
}

void DesktopLog::startAfresh() {
  std::fclose(file_);
  std::error_code ignored;
  std::filesystem::rename(path_, path_ + ".1", ignored);
  file_ = openLogFile(path_, O_TRUNC);
  size_ = 0;
  if (!file_) toTerminal("cannot write the log file " + path_ + ", logging here instead");
}

void DesktopLog::toTerminal(const std::string& line) { std::fprintf(stderr, "marksman: %s\n", line.c_str()); }

}  // namespace platform
