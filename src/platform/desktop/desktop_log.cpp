/*
 * Writes each log line to a size-capped file, to standard error, or to both. file_ decides the
 * route: while it is null, lines go to the terminal, and size_ tracks the bytes that write()
 * checks against the cap.
 */
#include "platform/desktop/desktop_log.h"

#include <filesystem>
#include <system_error>

namespace platform {

DesktopLog::DesktopLog(bool echo, std::uintmax_t capBytes) : echo_(echo), capBytes_(capBytes) {}

DesktopLog::~DesktopLog() {
  if (file_) std::fclose(file_);
}

void DesktopLog::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  path_ = path;
  file_ = std::fopen(path.c_str(), "ab");
  std::error_code error;
  // Counting what an earlier run left makes the cap hold across runs.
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
  file_ = std::fopen(path_.c_str(), "wb");
  size_ = 0;
  if (!file_) toTerminal("cannot write the log file " + path_ + ", logging here instead");
}

void DesktopLog::toTerminal(const std::string& line) { std::fprintf(stderr, "marksman: %s\n", line.c_str()); }

}  // namespace platform
