#include "platform/store/sqlite/damaged_file.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// SQLite finds a database's journal and shared memory by these suffixes, so the aside copy
// keeps them beside its new name and still opens as the database it was.
const std::vector<std::string> kCompanionSuffixes = {"", "-wal", "-shm"};

bool exists(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool anyExists(const std::string& base) {
  for (const auto& suffix : kCompanionSuffixes) {
    if (exists(base + suffix)) return true;
  }
  return false;
}

}  // namespace

std::string damagedName(const std::string& path, std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".damaged-" + stamp;
}

std::optional<std::string> moveAside(const std::string& path, std::chrono::system_clock::time_point now) {
  if (!anyExists(path)) return std::nullopt;
  const std::string stamped = damagedName(path, now);
  // Two damaged files within one second must not overwrite each other.
  std::string target = stamped;
  for (int n = 2; anyExists(target); ++n) target = stamped + "-" + std::to_string(n);
  for (const auto& suffix : kCompanionSuffixes) {
    if (!exists(path + suffix)) continue;
    std::error_code error;
    fs::rename(path + suffix, target + suffix, error);
    if (error) return std::nullopt;
  }
  return target;
}

}  // namespace platform
