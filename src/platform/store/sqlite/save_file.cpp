#include "platform/store/sqlite/save_file.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/store/json/store_json.h"

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

using Check = std::optional<Problem>;

Problem problemOf(const Failure& failure, const std::string& what) {
  const int primary = failure.code & 0xff;
  return {primary == SQLITE_BUSY || primary == SQLITE_LOCKED, what + ": " + failure.message};
}

std::uintmax_t fileSize(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : size;
}

// SQLite would take an empty file for a new database; here it means a save that lost its
// content, so it is kept aside rather than silently reused. A zero-length file beside a
// non-empty WAL is left to SQLite's own recovery.
Check checkFileShape(const std::string& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (status.type() == fs::file_type::directory) return Problem{false, "it is a folder, not a file"};
  if (status.type() != fs::file_type::regular) return Problem{false, "it is not a regular file", true};
  if (fileSize(path) == 0) {
    if (fileSize(path + "-wal") == 0) return Problem{false, "it is empty"};
    return std::nullopt;
  }
  // SQLite would rewrite or delete the -wal and -shm files beside a file it cannot read, so a
  // foreign file is recognised before SQLite ever opens it.
  std::ifstream in(path, std::ios::binary);
  std::array<char, 16> header{};
  in.read(header.data(), header.size());
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  if (in.gcount() != 16 || std::string_view(header.data(), header.size()) != kHeader) {
    return Problem{false, "it is not an SQLite database"};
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
    return Problem{false, "it is corrupt: " + verdict};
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
    columns.push_back(lowered(columnText(statement.get(), 1)) + " " +
                      lowered(columnText(statement.get(), 2)) + " " +
                      columnText(statement.get(), 5));
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its schema");
  if (columns != std::vector<std::string>{"key text 1", "value text 0"}) {
    return Problem{false, "its save table has other columns"};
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
  if (!hasTable) return Problem{false, "it holds no save table"};
  return checkColumns(db);
}

std::string shownKey(const std::string& key) {
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Check loadRows(sqlite3* db, const std::string& path, engine::Log& log,
               std::map<std::string, engine::StoredValue>& committed) {
  Failure failure;
  auto statement = prepare(db, "SELECT key, value FROM store", failure);
  if (!statement) return problemOf(failure, "cannot read its rows");
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) {
      return Problem{false, "a row has a key that is not a text"};
    }
    const std::string key = columnText(statement.get(), 0);
    const int valueType = sqlite3_column_type(statement.get(), 1);
    if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) {
      return Problem{false, "row " + shownKey(key) + " holds no JSON text"};
    }
    const std::string text = columnText(statement.get(), 1);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Problem{false, "row " + shownKey(key) + " is not JSON"};
    if (!isExactStoredValue(json)) {
      log.write("Save file " + path + ": row " + shownKey(key) +
                " holds a value of an unexpected type; it reads as the nearest stored value");
    }
    committed.insert_or_assign(key, storedValueFromJson(json));
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its rows");
  return std::nullopt;
}

}  // namespace

OpenResult openSaveFile(const std::string& path, engine::Log& log,
                        std::chrono::milliseconds busyTimeout) {
  if (auto problem = checkFileShape(path)) return {std::nullopt, *problem};
  if (const auto parent = fs::path(path).parent_path(); !parent.empty()) {
    std::error_code ignored;
    fs::create_directories(parent, ignored);
  }
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return {std::nullopt, problemOf(failureOf(raw, rc), "cannot open it")};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));

  // Everything is read and checked before anything is written, so a file that turns out not
  // to be a save is moved aside exactly as it was found.
  OpenedSaveFile opened;
  bool hasTable = false;
  if (auto problem = checkIntegrity(db.get())) return {std::nullopt, *problem};
  if (auto problem = checkSchema(db.get(), hasTable)) return {std::nullopt, *problem};
  if (hasTable) {
    if (auto problem = loadRows(db.get(), path, log, opened.committed))
      return {std::nullopt, *problem};
  }
  if (auto problem = configureJournal(db.get(), path, log)) return {std::nullopt, *problem};
  if (!hasTable) {
    Failure failure;
    if (!execute(db.get(), "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)", failure)) {
      return {std::nullopt, problemOf(failure, "cannot create the save table")};
    }
  }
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
