/*
 * Keeps a store as two maps in front of one SQLite table: writes that wait and values already
 * committed. A read looks at the waiting writes first; a commit sends them all in one transaction
 * and moves them to the committed map once COMMIT has succeeded. When no file can be used, the
 * same class runs with empty handles, and commit checks keepsToFile_ before it touches them.
 */
#include "platform/store/sqlite/sqlite_store.h"

#include <thread>

#include "platform/store/json/store_json.h"
#include "platform/store/sqlite/damaged_file.h"
#include "platform/store/sqlite/save_file.h"

namespace platform {

namespace {

constexpr std::chrono::milliseconds kCloseRetryPause{10};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
  return open(path, log, SqliteStoreOptions{});
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log,
                                               const SqliteStoreOptions& options) {
  auto make = [&](sqlite::OpenedSaveFile file) {
    // The opening waited by openWait; from here on the connection waits by flushWait. With 0,
    // SQLite has no busy handler and a held lock fails the call at once.
    sqlite3_busy_timeout(file.db.get(), static_cast<int>(options.flushWait.count()));
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(std::move(file.db), std::move(file.upsert), std::move(file.committed), true, log, options));
  };
  auto inMemory = [&]() { return std::unique_ptr<SqliteStore>(new SqliteStore({}, {}, {}, false, log, options)); };

  auto first = sqlite::openSaveFile(path, log, options.openWait);
  if (first.opened) return make(std::move(*first.opened));
  // Damaged alone leaves this switch; the other kinds return before moveAside can touch the file.
  switch (first.problem.kind) {
    case sqlite::ProblemKind::Unreachable:
      log.write("Save file " + path + " cannot be reached just now (" + first.problem.reason +
                "); it is left as it is and progress of this run is kept in memory only");
      return inMemory();
    case sqlite::ProblemKind::NotAFile:
      log.write("Save path " + path + " cannot hold a save (" + first.problem.reason +
                "); it is left as it is and progress of this run is kept in memory only");
      return inMemory();
    case sqlite::ProblemKind::Damaged:
      break;
  }
  log.write("Save file " + path + " cannot be used (" + first.problem.reason + ")");
  if (auto aside = moveAside(path, std::chrono::system_clock::now())) {
    log.write("Moved the damaged save aside to " + *aside + "; starting a new save");
  } else {
    log.write("Could not move the damaged save " + path + " aside");
  }

  // This runs even when the move failed. Whatever problem it meets then ends in memory, without a
  // second move.
  auto fresh = sqlite::openSaveFile(path, log, options.openWait);
  if (fresh.opened) return make(std::move(*fresh.opened));
  log.write("A new save file cannot be made at " + path + " (" + fresh.problem.reason +
            "); progress of this run is kept in memory only");
  return inMemory();
}

// Members are destroyed in reverse order of declaration, so upsert_ is finalized before db_
// closes.
SqliteStore::SqliteStore(sqlite::Database db, sqlite::Statement upsert,
                         std::map<std::string, engine::StoredValue> committed, bool keepsToFile, engine::Log& log,
                         const SqliteStoreOptions& options)
    : db_(std::move(db)),
      upsert_(std::move(upsert)),
      committed_(std::move(committed)),
      keepsToFile_(keepsToFile),
      log_(log),
      closeWait_(options.closeWait) {}

SqliteStore::~SqliteStore() {
  if (pending_.empty() || !keepsToFile_) return;
  const auto deadline = std::chrono::steady_clock::now() + closeWait_;
  while (!commit()) {
    // A commit that fails with a file in use has set failing_, so it can be read here. Errors
    // other than a lock end the loop at once, and the deadline is checked after an attempt, so
    // even a closeWait of 0 gets one try.
    if (!sqlite::isLockFailure(*failing_) || std::chrono::steady_clock::now() >= deadline) {
      log_.write("Closing the save with " + std::to_string(pending_.size()) +
                 " writes that could not be kept: " + failing_->message);
      return;
    }
    std::this_thread::sleep_for(kCloseRetryPause);
  }
}

engine::StoredValue SqliteStore::read(const std::string& key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (auto it = committed_.find(key); it != committed_.end()) return it->second;
  return std::monostate{};
}

// Touches memory only. Ten writes of one key between two commits leave one row to write, with the
// last value.
void SqliteStore::write(const std::string& key, engine::StoredValue value) {
  pending_.insert_or_assign(key, std::move(value));
}

// Leaves the maps alone, and on failure may leave the transaction open; commit() resets the
// statement and rolls back.
bool SqliteStore::tryCommit(sqlite::Failure& failure) {
  sqlite3* db = db_.get();
  sqlite3_stmt* upsert = upsert_.get();
  // IMMEDIATE takes the write lock now, so another writer is noticed before a row is written.
  if (!sqlite::execute(db, "BEGIN IMMEDIATE", failure)) return false;
  for (const auto& [key, value] : pending_) {
    const std::string encoded = encodeStoredValue(value);
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, encoded.data(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
    if (const int rc = sqlite3_step(upsert); rc != SQLITE_DONE) {
      failure = sqlite::failureOf(db, rc);
      return false;
    }
  }
  sqlite3_reset(upsert);
  return sqlite::execute(db, "COMMIT", failure);
}

bool SqliteStore::commit() {
  if (pending_.empty()) return keepsToFile_;
  if (!keepsToFile_) {
    // The opening already said that nothing of this run is kept; saying it per flush adds nothing.
    for (auto& [key, value] : pending_) committed_.insert_or_assign(key, std::move(value));
    pending_.clear();
    return false;
  }

  sqlite::Failure failure;
  if (!tryCommit(failure)) {
    sqlite3_reset(upsert_.get());
    // A failed BEGIN opens no transaction, and SQLite ends one by itself on some errors, such as a
    // full disk. ROLLBACK would then be an error of its own.
    if (!sqlite3_get_autocommit(db_.get())) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A held lock or a full disk fails every flush until it ends; one line says so.
    if (!failing_ || failure.message != failing_->message) {
      log_.write("Save flush failed, " + std::to_string(pending_.size()) +
                 " writes kept for the next flush: " + failure.message);
    }
    failing_ = failure;
    return false;
  }
  if (failing_) {
    log_.write("Save flush works again; " + std::to_string(pending_.size()) + " writes kept");
  }
  failing_.reset();
  // The values are moved out of pending_, so this has to wait for the successful COMMIT: after a
  // failure they must still be there for the next flush.
  for (auto& [key, value] : pending_) committed_.insert_or_assign(key, std::move(value));
  pending_.clear();
  return true;
}

std::vector<std::pair<std::string, engine::StoredValue>> SqliteStore::all() const {
  // Waiting writes replace committed values of the same key, and the map's order leaves the result
  // sorted by key.
  auto merged = committed_;
  for (const auto& [key, value] : pending_) merged.insert_or_assign(key, value);
  return {merged.begin(), merged.end()};
}

bool SqliteStore::keepsToFile() const { return keepsToFile_; }

std::size_t SqliteStore::pendingCount() const { return pending_.size(); }

}  // namespace platform
