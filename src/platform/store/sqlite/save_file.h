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

// Why a file could not be used. Only a damaged save may be moved aside: one that cannot be
// reached just now (a full disk, an I/O error, no permission, a lock held by another program)
// is still the player's save, and a file without SQLite's header, a folder, a device, a pipe
// or a socket belongs to someone else and is never touched.
enum class ProblemKind { Damaged, Unreachable, Foreign };

struct Problem {
  ProblemKind kind = ProblemKind::Damaged;
  std::string reason;  // for the log
  std::string words;   // for the player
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
// Why the file at path is plainly no save of this game (no SQLite header, a folder, a pipe),
// without opening it as a database; nothing when it may be one or is not there.
std::optional<std::string> notASave(const std::string& path);

// A file SQLite will only read although the file itself can be written (a damaged header) is
// damaged; one on a read-only disk is unreachable. A save is made for the player alone.
OpenResult openSaveFile(const std::string& path, engine::Log& log, std::chrono::milliseconds openWait);

// Reads the rows of a save that cannot be opened for writing, without writing anything: plain
// read-only, then without shared memory (a WAL save on a read-only disk), then as an immutable
// file (a journal that is in the way). Nothing when no way reads it.
std::optional<std::map<std::string, engine::StoredValue>> readSaveFile(const std::string& path, engine::Log& log);

// Every row of a damaged save that can still be read, found row by row through the table
// itself (no index), each value decoded as far as it goes; nothing is written to the file.
std::map<std::string, engine::StoredValue> salvageRows(const std::string& path, engine::Log& log);

}  // namespace platform::sqlite
