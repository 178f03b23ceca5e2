#include "platform/store/sqlite/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/store/json/store_json.h"
#include "platform/store/sqlite/private_folders.h"

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

using Check = std::optional<Problem>;

// Only SQLite's own verdict that the bytes are wrong is damage; every other failure (I/O, a
// full disk, permissions, locks, memory) says nothing about the file.
Problem problemOf(const Failure& failure, const std::string& what) {
  return {isDamageFailure(failure) ? ProblemKind::Damaged : ProblemKind::Unreachable, what + ": " + failure.message};
}

Problem unreachable(const std::string& what) { return {ProblemKind::Unreachable, what + ": " + std::strerror(errno)}; }

std::uintmax_t fileSize(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : size;
}

// A file of no bytes is a first start that stopped before its first commit, so SQLite makes a
// new save of it. SQLite would rewrite or delete the -wal and -shm files beside a file it
// cannot read, so a foreign file is recognised before SQLite ever opens it.
Check checkFileShape(const std::string& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (error) return Problem{ProblemKind::Unreachable, "cannot look at it: " + error.message()};
  if (status.type() == fs::file_type::directory) return Problem{ProblemKind::Damaged, "it is a folder, not a file"};
  if (status.type() != fs::file_type::regular) return Problem{ProblemKind::NotAFile, "it is not a regular file"};
  if (fileSize(path) == 0) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return unreachable("cannot read it");
  std::array<char, 16> header{};
  std::size_t got = 0;
  while (got < header.size()) {
    const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const Problem problem = unreachable("cannot read it");
      ::close(fd);
      return problem;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  if (got != header.size() || std::string_view(header.data(), header.size()) != kHeader) {
    return Problem{ProblemKind::Damaged, "it is not an SQLite database"};
  }
  return std::nullopt;
}

Check configureJournal(sqlite3* db, const std::string& path, engine::Log& log) {
  if (sqlite3_db_readonly(db, "main") == 1) {
    log.write("Save file " + path + " is read-only: progress of this run will not be kept");
    return std::nullopt;
  }
  Failure failure;
  auto statement = prepare(db, "PRAGMA journal_mode=WAL", failure);
  if (!statement) return problemOf(failure, "cannot read it");
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return problemOf(failureOf(db, rc), "cannot read it");
  if (const auto mode = columnText(statement.get(), 0); mode != "wal") {
    log.write("Save file " + path + " keeps journal mode " + mode + " instead of wal");
  }
  statement.reset();
  if (!execute(db, "PRAGMA synchronous=FULL", failure)) {
    return problemOf(failure, "cannot set full sync");
  }
  return std::nullopt;
}

Check checkIntegrity(sqlite3* db) {
  Failure failure;
  auto statement = prepare(db, "PRAGMA quick_check", failure);
  if (!statement) return problemOf(failure, "cannot check it");
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return problemOf(failureOf(db, rc), "cannot check it");
  if (const auto verdict = columnText(statement.get(), 0); verdict != "ok") {
    return Problem{ProblemKind::Damaged, "it is corrupt: " + verdict};
  }
  return std::nullopt;
}

std::string lowered(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Check checkColumns(sqlite3* db) {
  Failure failure;
  auto statement = prepare(db, "PRAGMA table_info(store)", failure);
  if (!statement) return problemOf(failure, "cannot read its schema");
  std::vector<std::string> columns;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    columns.push_back(lowered(columnText(statement.get(), 1)) + " " + lowered(columnText(statement.get(), 2)) + " " +
                      columnText(statement.get(), 5));
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its schema");
  if (columns != std::vector<std::string>{"key text 1", "value text 0"}) {
    return Problem{ProblemKind::Damaged, "its save table has other columns"};
  }
  return std::nullopt;
}

// A file with no tables is a new save (perhaps one that stopped before its first commit); a
// file with tables but not ours belongs to something else and is not written into.
Check checkSchema(sqlite3* db, bool& hasTable) {
  Failure failure;
  auto statement = prepare(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                           "'sqlite!_%' ESCAPE '!'",
                           failure);
  if (!statement) return problemOf(failure, "cannot read its schema");
  bool anyTable = false;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    anyTable = true;
    hasTable = hasTable || columnText(statement.get(), 0) == "store";
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its schema");
  if (!anyTable) return std::nullopt;
  if (!hasTable) return Problem{ProblemKind::Damaged, "it holds no save table"};
  return checkColumns(db);
}

std::string shownKey(const std::string& key) {
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A row that does not decode; its key (shown as JSON) reads as missing.
struct BadRow {
  sqlite3_int64 rowid;
  std::string key;
  std::string reason;
};

Check loadRows(sqlite3* db, const std::string& path, engine::Log& log,
               std::map<std::string, engine::StoredValue>& committed, std::vector<BadRow>& bad) {
  Failure failure;
  auto statement = prepare(db, "SELECT rowid, key, value FROM store", failure);
  if (!statement) return problemOf(failure, "cannot read its rows");
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const sqlite3_int64 rowid = sqlite3_column_int64(statement.get(), 0);
    // Asked before the text, which would convert the column in place.
    const int keyType = sqlite3_column_type(statement.get(), 1);
    const int valueType = sqlite3_column_type(statement.get(), 2);
    const std::string key = columnText(statement.get(), 1);
    if (keyType != SQLITE_TEXT) {
      bad.push_back({rowid, shownKey(key), "its key is not a text"});
      continue;
    }
    if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) {
      bad.push_back({rowid, shownKey(key), "it holds no JSON text"});
      continue;
    }
    const auto json = nlohmann::json::parse(columnText(statement.get(), 2), nullptr, false);
    if (json.is_discarded()) {
      bad.push_back({rowid, shownKey(key), "it is not JSON"});
      continue;
    }
    if (!isExactStoredValue(json)) {
      log.write("Save file " + path + ": row " + shownKey(key) +
                " holds a value of an unexpected type; it reads as the nearest stored value");
    }
    committed.insert_or_assign(key, storedValueFromJson(json));
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its rows");
  return std::nullopt;
}

// Runs a statement whose parameters are bound; false, with failure set, when it fails.
bool runBound(sqlite3* db, sqlite3_stmt* statement, Failure& failure) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc == SQLITE_DONE) return true;
  failure = failureOf(db, rc);
  return false;
}

// Copies each bad row, as it was, into store_aside and deletes it from the save table, in one
// transaction, so the game's new record under its key cannot overwrite it. False when that
// could not be done; the caller rolls back.
bool copyRowsAside(sqlite3* db, const std::vector<BadRow>& bad, Failure& failure) {
  if (sqlite3_db_readonly(db, "main") == 1) return false;
  if (!execute(db,
               "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store_aside (key, value, reason TEXT, "
               "moved TEXT)",
               failure)) {
    return false;
  }
  const Statement copy = prepare(db,
                                 "INSERT INTO store_aside SELECT key, value, ?2, datetime('now') "
                                 "FROM store WHERE rowid = ?1",
                                 failure);
  const Statement remove = prepare(db, "DELETE FROM store WHERE rowid = ?1", failure);
  if (!copy || !remove) return false;
  for (const auto& row : bad) {
    sqlite3_bind_int64(copy.get(), 1, row.rowid);
    sqlite3_bind_text(copy.get(), 2, row.reason.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(remove.get(), 1, row.rowid);
    if (!runBound(db, copy.get(), failure) || !runBound(db, remove.get(), failure)) return false;
  }
  return execute(db, "COMMIT", failure);
}

// An old game ignores the extra table. On a file that cannot be written the rows stay where
// they are, and their keys still read as missing.
void moveRowsAside(sqlite3* db, const std::string& path, engine::Log& log, const std::vector<BadRow>& bad) {
  Failure failure;
  const bool moved = copyRowsAside(db, bad, failure);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  for (const auto& row : bad) {
    log.write("Save file " + path + ": row " + row.key + " cannot be used (" + row.reason + "); " +
              (moved ? "it is copied to the table store_aside" : "it could not be copied aside") +
              " and its key starts anew");
  }
  if (!moved && !failure.message.empty()) {
    log.write("Save file " + path + ": moving rows aside failed: " + failure.message);
  }
}

}  // namespace

OpenResult openSaveFile(const std::string& path, engine::Log& log, std::chrono::milliseconds openWait) {
  if (auto problem = checkFileShape(path)) return {std::nullopt, *problem};
  if (const auto parent = fs::path(path).parent_path(); !parent.empty()) makePrivateFolders(parent);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return {std::nullopt, problemOf(failureOf(raw, rc), "cannot open it")};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), static_cast<int>(openWait.count()));

  // Everything is read and checked before anything is written, so a file that turns out not
  // to be a save is moved aside exactly as it was found.
  OpenedSaveFile opened;
  bool hasTable = false;
  std::vector<BadRow> bad;
  if (auto problem = checkIntegrity(db.get())) return {std::nullopt, *problem};
  if (auto problem = checkSchema(db.get(), hasTable)) return {std::nullopt, *problem};
  if (hasTable) {
    if (auto problem = loadRows(db.get(), path, log, opened.committed, bad)) return {std::nullopt, *problem};
  }
  if (auto problem = configureJournal(db.get(), path, log)) return {std::nullopt, *problem};
  if (!hasTable) {
    Failure failure;
    if (!execute(db.get(), "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)", failure)) {
      return {std::nullopt, problemOf(failure, "cannot create the save table")};
    }
  }
  if (!bad.empty()) moveRowsAside(db.get(), path, log, bad);
  Failure failure;
  opened.upsert = prepare(db.get(),
                          "INSERT INTO store (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                          failure);
  if (!opened.upsert) return {std::nullopt, problemOf(failure, "cannot prepare writes")};
  opened.db = std::move(db);
  return {std::move(opened), {}};
}

}  // namespace platform::sqlite
