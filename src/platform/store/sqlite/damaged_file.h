#pragma once
// Moving a save file that cannot be used out of the way, so a new one can start without losing it.

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// The aside name of path at time now: path.damaged-YYYYMMDD-HHMMSS (local time).
std::string damagedName(const std::string& path, std::chrono::system_clock::time_point now);

// Renames path and its -wal and -shm companions to a free aside name; that name, or nothing
// when no file was there or a rename failed.
std::optional<std::string> moveAside(const std::string& path, std::chrono::system_clock::time_point now);

}  // namespace platform
