#include "platform/store/sqlite/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/store/json/store_json.h"
#include "platform/store/sqlite/notice_words.h"
#include "platform/store/sqlite/private_folders.h"

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

using Check = std::optional<Problem>;
using Rows = std::map<std::string, engine::StoredValue>;

// Only SQLite's own verdict that the bytes are wrong is damage; every other failure (I/O, a
// full disk, permissions, locks, memory) says nothing about the file.
Problem problemOf(const Failure& failure, const std::string& what) {
  return {isDamageFailure(failure) ? ProblemKind::Damaged : ProblemKind::Unreachable, what + ": " + failure.message,
          wordsForResult(failure.code)};
}

Problem unreachable(const std::string& what) {
  const int error = errno;
  return {ProblemKind::Unreachable, what + ": " + std::strerror(error), wordsForErrno(error)};
}

Problem foreign(const std::string& reason) { return {ProblemKind::Foreign, reason, kNotASaveWords}; }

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
  if (error)
    return Problem{ProblemKind::Unreachable, "cannot look at it: " + error.message(), wordsForErrno(error.value())};
  if (status.type() == fs::file_type::directory) return foreign("it is a folder, not a file");
  if (status.type() != fs::file_type::regular) return foreign("it is not a regular file");
  if (fileSize(path) == 0) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    return foreign("it is not an SQLite database");
  }
  return std::nullopt;
}

// SQLite opens a file for reading only when the file or its disk refuses writing, or when the
// file's header asks for a newer format than it writes; only the first is the disk's doing.
Check checkWritable(sqlite3* db, const std::string& path) {
  if (sqlite3_db_readonly(db, "main") != 1) return std::nullopt;
  if (::access(path.c_str(), W_OK) != 0) return unreachable("it is read-only");
  return Problem{ProblemKind::Damaged, "its header lets SQLite only read it", wordsForResult(SQLITE_CORRUPT)};
}

Check configureJournal(sqlite3* db, const std::string& path, engine::Log& log) {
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
    return Problem{ProblemKind::Damaged, "it is corrupt: " + verdict, wordsForResult(SQLITE_CORRUPT)};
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
    return Problem{ProblemKind::Damaged, "its save table has other columns", wordsForResult(SQLITE_CORRUPT)};
  }
  return std::nullopt;
}

// A file with no tables is a new save (perhaps one that stopped before its first commit); a
// file with tables but not ours belongs to something else and is not written into. The game
// makes one table and its key's index: a trigger or a view would run its own SQL on the
// game's writes (one that deletes every write empties the save), so a save holding one is
// treated as damaged and its rows are carried into a new save without it.
Check checkSchema(sqlite3* db, bool& hasTable) {
  Failure failure;
  auto statement = prepare(db,
                           "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                           "AND name NOT IN ('store', 'store_aside')",
                           failure);
  if (!statement) return problemOf(failure, "cannot read its schema");
  int rc;
  std::string stranger;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    stranger = columnText(statement.get(), 0) + " " + columnText(statement.get(), 1);
  }
  if (rc != SQLITE_DONE) return problemOf(failureOf(db, rc), "cannot read its schema");
  statement = prepare(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'store'", failure);
  if (!statement) return problemOf(failure, "cannot read its schema");
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return problemOf(failureOf(db, rc), "cannot read its schema");
  hasTable = sqlite3_column_int(statement.get(), 0) > 0;
  statement.reset();
  if (!stranger.empty()) {
    if (!hasTable) return foreign("it is another program's database");
    return Problem{ProblemKind::Damaged, "it holds schema objects the game never makes (" + stranger + ")",
                   wordsForResult(SQLITE_CORRUPT)};
  }
  if (!hasTable) return std::nullopt;
  return checkColumns(db);
}

std::string shownKey(const std::string& key) {
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A row that does not decode whole. Its key (shown as JSON) reads as missing, unless some of its
// record's fields still decode: then it reads as those fields, and the file keeps them too.
struct BadRow {
  sqlite3_int64 rowid;
  std::string key;
  std::string reason;
  std::optional<engine::Record> kept;
};

// What one row of the save table holds.
struct DecodedRow {
  std::optional<engine::StoredValue> value;
  std::string problem;  // why the row does not decode whole; empty when it does
  bool inexact = false;
};

DecodedRow decodeRow(sqlite3_stmt* statement, int keyColumn) {
  // Asked before the text, which would convert the column in place.
  const int keyType = sqlite3_column_type(statement, keyColumn);
  const int valueType = sqlite3_column_type(statement, keyColumn + 1);
  if (keyType != SQLITE_TEXT) return {std::nullopt, "its key is not a text"};
  if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) return {std::nullopt, "it holds no JSON text"};
  const std::string text = columnText(statement, keyColumn + 1);
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    if (auto fields = salvageRecord(text))
      return {engine::StoredValue{std::move(*fields)}, "it is not JSON as a whole"};
    return {std::nullopt, "it is not JSON"};
  }
  return {storedValueFromJson(json), "", !isExactStoredValue(json)};
}

void reportInexact(const std::string& path, engine::Log& log, const std::string& key) {
  log.write("Save file " + path + ": row " + shownKey(key) +
            " holds a value of an unexpected type; it reads as the nearest stored value");
}

Check loadRows(sqlite3* db, const std::string& path, engine::Log& log, Rows& committed, std::vector<BadRow>& bad) {
  Failure failure;
  auto statement = prepare(db, "SELECT rowid, key, value FROM store", failure);
  if (!statement) return problemOf(failure, "cannot read its rows");
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const sqlite3_int64 rowid = sqlite3_column_int64(statement.get(), 0);
    DecodedRow row = decodeRow(statement.get(), 1);
    const std::string key = columnText(statement.get(), 1);
    if (!row.problem.empty()) {
      std::optional<engine::Record> kept;
      if (row.value) kept = std::get<engine::Record>(*row.value);
      bad.push_back({rowid, shownKey(key), row.problem, kept});
      if (!row.value) continue;
    }
    if (row.inexact) reportInexact(path, log, key);
    committed.insert_or_assign(key, std::move(*row.value));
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

// Copies each bad row, as it was, into store_aside and then deletes it from the save table, or
// rewrites it with the fields that still decode, in one transaction, so the game's new record
// under its key cannot overwrite it. False when that could not be done; the caller rolls back.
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
  const Statement rewrite = prepare(db, "UPDATE store SET value = ?2 WHERE rowid = ?1", failure);
  if (!copy || !remove || !rewrite) return false;
  for (const auto& row : bad) {
    sqlite3_bind_int64(copy.get(), 1, row.rowid);
    sqlite3_bind_text(copy.get(), 2, row.reason.c_str(), -1, SQLITE_TRANSIENT);
    if (!runBound(db, copy.get(), failure)) return false;
    if (row.kept) {
      const std::string encoded = encodeStoredValue(*row.kept);
      sqlite3_bind_int64(rewrite.get(), 1, row.rowid);
      sqlite3_bind_text(rewrite.get(), 2, encoded.c_str(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
      if (!runBound(db, rewrite.get(), failure)) return false;
    } else {
      sqlite3_bind_int64(remove.get(), 1, row.rowid);
      if (!runBound(db, remove.get(), failure)) return false;
    }
  }
  return execute(db, "COMMIT", failure);
}

// An old game ignores the extra table. On a file that cannot be written the rows stay where
// they are, and read as they did.
void moveRowsAside(sqlite3* db, const std::string& path, engine::Log& log, const std::vector<BadRow>& bad) {
  Failure failure;
  const bool moved = copyRowsAside(db, bad, failure);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  for (const auto& row : bad) {
    const std::string outcome = row.kept ? " keeps the fields that decode" : " starts anew";
    log.write("Save file " + path + ": row " + row.key + " cannot be used whole (" + row.reason + "); " +
              (moved ? "it is copied to the table store_aside" : "it could not be copied aside") + " and its key" +
              outcome);
  }
  if (!moved && !failure.message.empty()) {
    log.write("Save file " + path + ": moving rows aside failed: " + failure.message);
  }
}

// The save, made for the player alone before SQLite makes it with the umask's mode; its
// journal and shared memory take the same mode from it.
void makePrivateFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

// A save's schema runs no SQL of its own: no triggers of a file's own, no functions the file
// names, no writes to the schema itself.
void makeDefensive(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

// A URI that names path whatever characters it holds.
std::string fileUri(const std::string& path, const std::string& query) {
  std::string uri = "file:";
  const std::string absolute = fs::absolute(path).string();
  for (const char ch : absolute) {
    // The byte's value, as the character tests and the escape's hex digits take it.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?" + query;
}

Database openReadOnly(const std::string& name, int extraFlags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | extraFlags, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_extended_result_codes(db.get(), 1);
  makeDefensive(db.get());
  return db;
}

// Reads the rows of db as a save, leaving out those that do not decode; nothing when the file
// does not read as one.
std::optional<Rows> readRows(sqlite3* db, const std::string& path, engine::Log& log) {
  bool hasTable = false;
  if (checkSchema(db, hasTable)) return std::nullopt;
  Rows rows;
  std::vector<BadRow> bad;
  if (hasTable && loadRows(db, path, log, rows, bad)) return std::nullopt;
  return rows;
}

// The largest gap of unreadable rowids that the salvage steps over. The game rewrites its rows
// in place, so a save's rowids stay few and close together.
constexpr sqlite3_int64 kSalvageReach = 4096;

}  // namespace

std::optional<std::string> notASave(const std::string& path) {
  const auto problem = checkFileShape(path);
  if (!problem || problem->kind != ProblemKind::Foreign) return std::nullopt;
  return problem->reason;
}

OpenResult openSaveFile(const std::string& path, engine::Log& log, std::chrono::milliseconds openWait) {
  if (auto problem = checkFileShape(path)) return {std::nullopt, *problem};
  if (const auto parent = fs::path(path).parent_path(); !parent.empty()) makePrivateFolders(parent);
  makePrivateFile(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return {std::nullopt, problemOf(failureOf(raw, rc), "cannot open it")};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), static_cast<int>(openWait.count()));
  makeDefensive(db.get());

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
  if (auto problem = checkWritable(db.get(), path)) return {std::nullopt, *problem};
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

std::optional<Rows> readSaveFile(const std::string& path, engine::Log& log) {
  if (checkFileShape(path)) return std::nullopt;
  struct Way {
    std::string name;
    int flags;
    const char* pragma;
  };
  const Way ways[] = {{path, 0, nullptr},
                      // Before its first read, so SQLite keeps the WAL's index in its own memory.
                      {path, 0, "PRAGMA locking_mode=EXCLUSIVE"},
                      {fileUri(path, "immutable=1"), SQLITE_OPEN_URI, nullptr}};
  for (const auto& way : ways) {
    Database db = openReadOnly(way.name, way.flags);
    if (!db) continue;
    Failure ignored;
    if (way.pragma && !execute(db.get(), way.pragma, ignored)) continue;
    if (auto rows = readRows(db.get(), path, log)) return rows;
  }
  return std::nullopt;
}

std::map<std::string, engine::StoredValue> salvageRows(const std::string& path, engine::Log& log) {
  Rows rows;
  if (checkFileShape(path)) return rows;
  Database db = openReadOnly(path, 0);
  if (!db) db = openReadOnly(fileUri(path, "immutable=1"), SQLITE_OPEN_URI);
  if (!db) return rows;
  Failure failure;
  // NOT INDEXED walks the table's own pages, so a damaged index hides no row.
  const Statement scan = prepare(db.get(), "SELECT rowid, key, value FROM store NOT INDEXED WHERE rowid > ?1", failure);
  const Statement one = prepare(db.get(), "SELECT rowid, key, value FROM store NOT INDEXED WHERE rowid = ?1", failure);
  if (!scan || !one) return rows;
  auto take = [&](sqlite3_stmt* statement) {
    DecodedRow row = decodeRow(statement, 1);
    if (!row.value) return;
    const std::string key = columnText(statement, 1);
    if (row.inexact) reportInexact(path, log, key);
    rows.insert_or_assign(key, std::move(*row.value));
  };
  sqlite3_int64 last = 0;
  for (;;) {
    sqlite3_bind_int64(scan.get(), 1, last);
    int rc;
    while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
      last = sqlite3_column_int64(scan.get(), 0);
      take(scan.get());
    }
    sqlite3_reset(scan.get());
    if (rc == SQLITE_DONE) break;
    // A page that does not read ends the walk; the rows past it are looked up one by one.
    bool found = false;
    for (sqlite3_int64 rowid = last + 1; rowid <= last + kSalvageReach && !found; ++rowid) {
      sqlite3_bind_int64(one.get(), 1, rowid);
      if (sqlite3_step(one.get()) == SQLITE_ROW) {
        take(one.get());
        last = rowid;
        found = true;
      }
      sqlite3_reset(one.get());
    }
    if (!found) break;
  }
  return rows;
}

}  // namespace platform::sqlite
