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

// Why a file could not be used. Only a damaged file may be moved aside: one that cannot be
// reached just now (a full disk, an I/O error, no permission, a lock held by another program)
// is still the player's save, and a path that names a device, a pipe or a socket is no save.
enum class ProblemKind { Damaged, Unreachable, NotAFile };

struct Problem {
  ProblemKind kind = ProblemKind::Damaged;
  std::string reason;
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

// Opens or creates the save file at path, waiting up to openWait for another connection's
// lock. Values of unexpected types are reported to log; a row that does not decode is copied
// to the table store_aside, logged and left out, so its key reads as missing.
OpenResult openSaveFile(const std::string& path, engine::Log& log, std::chrono::milliseconds openWait);

}  // namespace platform::sqlite
