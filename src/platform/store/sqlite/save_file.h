#pragma once
// Opening one save file: checking that it is a save of this game, reading all of its rows, and
// setting it up for durable commits. Nothing is written to a file that fails a check.

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "platform/store/sqlite/sqlite_handles.h"

namespace platform::sqlite {

// Why a file could not be used. Busy means another connection holds it, which is no damage;
// special means the path names a device, a pipe or a socket, which is no save to move aside.
struct Problem {
  bool busy = false;
  std::string reason;
  bool special = false;
};

struct OpenedSaveFile {
  Database db;
  Statement upsert;
  std::map<std::string, engine::StoredValue> committed;
};

struct OpenResult {
  std::optional<OpenedSaveFile> opened;
  Problem problem;
};

// Opens or creates the save file at path; values of unexpected types are reported to log.
OpenResult openSaveFile(const std::string& path, engine::Log& log,
                        std::chrono::milliseconds busyTimeout);

}  // namespace platform::sqlite
