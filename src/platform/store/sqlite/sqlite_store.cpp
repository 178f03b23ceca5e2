/*
 * Keeps game values in memory and writes the changed ones to a SQLite save file, one transaction
 * per commit. Opening ends in one of two states: attached to a file, or memory only with words for
 * the player saying why. Writes gather as pending in values_ and count as committed only after
 * SQLite has accepted the whole batch, so a failed commit loses none of them. The same commit path
 * serves the opening after a repair and the retries at destruction, while retry() can turn a
 * memory-only store into an attached one.
 */
#include "platform/store/sqlite/sqlite_store.h"

#include <thread>

#include "platform/store/json/store_json.h"
#include "platform/store/sqlite/damaged_file.h"
#include "platform/store/sqlite/notice_words.h"
#include "platform/store/sqlite/save_file.h"

namespace platform {

namespace {

// Spaces out the attempts at closing, so that a lock failure that returns at once does not make
// the loop spin.
constexpr std::chrono::milliseconds kCloseRetryPause{10};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
  return open(path, log, SqliteStoreOptions{});
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log,
                                               const SqliteStoreOptions& options) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(path, log, options));
  auto first = sqlite::openSaveFile(path, log, options.openWait);
  if (first.opened) {
    store->attach(std::move(*first.opened));
    return store;
  }
  switch (first.problem.kind) {
    case sqlite::ProblemKind::Unreachable: {
      auto rows = sqlite::readSaveFile(path, log);
      log.write("Save file " + path + " cannot be written just now (" + first.problem.reason +
                "); it is left as it is, " + (rows ? "shown as it stands" : "and cannot be read either") +
                ", and progress of this run is kept in memory only");
      store->keepInMemory(rows.value_or(std::map<std::string, engine::StoredValue>{}), first.problem.words);
      return store;
    }
    case sqlite::ProblemKind::Foreign:
      log.write("Save path " + path + " holds no save of this game (" + first.problem.reason +
                "); it is left as it is and progress of this run is kept in memory only");
      store->keepInMemory({}, first.problem.words);
      return store;
    // Only this case goes on to the repair below; the other two have returned with the file left
    // in place.
    case sqlite::ProblemKind::Damaged:
      break;
  }
  log.write("Save file " + path + " cannot be used as it is (" + first.problem.reason + ")");
  // Salvage comes before the move because it reads through path, which names the damaged file only
  // until then.
  auto salvaged = sqlite::salvageRows(path, log);
  if (auto aside = moveAside(path, std::chrono::system_clock::now())) {
    log.write("Moved the damaged save aside to " + *aside + "; " + std::to_string(salvaged.size()) +
              " records that still read go into a new save");
  } else {
    log.write("Could not move the damaged save " + path + " aside");
  }
  store->repaired_ = true;
  auto fresh = sqlite::openSaveFile(path, log, options.openWait);
  if (!fresh.opened) {
    log.write("A new save file cannot be made at " + path + " (" + fresh.problem.reason +
              "); progress of this run is kept in memory only");
    store->keepInMemory(std::move(salvaged), fresh.problem.words);
    return store;
  }
  store->attach(std::move(*fresh.opened));
  // The rows go in as ordinary writes, since the new file does not hold them yet. If the commit
  // below fails they stay pending for a later flush, and notice() reports the failure.
  for (auto& [key, value] : salvaged) store->values_.write(key, std::move(value));
  store->commit();
  return store;
}

SqliteStore::SqliteStore(std::string path, engine::Log& log, const SqliteStoreOptions& options)
    : path_(std::move(path)), options_(options), log_(log) {}

// Switches the connection from the wait used for opening to flushWait, which bounds how long a
// commit waits for a lock. retry() calls this with writes still pending and flushes them straight
// afterwards.
void SqliteStore::attach(sqlite::OpenedSaveFile file) {
  sqlite3_busy_timeout(file.db.get(), static_cast<int>(options_.flushWait.count()));
  db_ = std::move(file.db);
  upsert_ = std::move(file.upsert);
  values_.adoptCommitted(std::move(file.committed));
  keepsToFile_ = true;
  unkeptWords_.clear();
}

void SqliteStore::keepInMemory(std::map<std::string, engine::StoredValue> rows, std::string words) {
  values_.adoptCommitted(std::move(rows));
  keepsToFile_ = false;
  unkeptWords_ = std::move(words);
}

SqliteStore::~SqliteStore() {
  const auto& pending = values_.pending();
  if (pending.empty()) return;
  if (!keepsToFile_) {
    log_.write("Closing the save with " + std::to_string(pending.size()) +
               " writes that could not be kept: " + unkeptWords_);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + options_.closeWait;
  // At least one attempt is made, even with a closeWait of zero. The deadline is checked only
  // between attempts, and each may itself wait up to flushWait: with closeWait 100 ms and
  // flushWait 50 ms, a held lock fails at about 50 and 110 ms, and the second failure ends the
  // loop.
  while (!commit()) {
    // failing_ has a value here: keepsToFile_ is true, so commit() returns false only after
    // setting it. Failures other than a lock end the loop at once.
    if (!sqlite::isLockFailure(*failing_) || std::chrono::steady_clock::now() >= deadline) {
      log_.write("Closing the save with " + std::to_string(pending.size()) +
                 " writes that could not be kept: " + failing_->message);
      return;
    }
    std::this_thread::sleep_for(kCloseRetryPause);
  }
}

engine::StoredValue SqliteStore::read(const std::string& key) const { return values_.read(key); }

void SqliteStore::write(const std::string& key, engine::StoredValue value) { values_.write(key, std::move(value)); }

// On failure this can return with the transaction still open; commit() does the rollback.
bool SqliteStore::tryCommit(sqlite::Failure& failure) {
  sqlite3* db = db_.get();
  sqlite3_stmt* upsert = upsert_.get();
  // IMMEDIATE takes the write lock up front, so another writer is met here and not halfway through
  // the rows.
  if (!sqlite::execute(db, "BEGIN IMMEDIATE", failure)) return false;
  for (const auto& [key, value] : values_.pending()) {
    const std::string encoded = encodeStoredValue(value);
    // SQLite refuses to bind to a statement that has been stepped and not reset, so each row after
    // the first needs this.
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
  // While the file cannot be written the writes wait, so a retry that reaches it keeps them;
  // the opening already said why, and saying it per flush adds nothing.
  if (!keepsToFile_) return false;
  if (values_.pending().empty()) return true;

  sqlite::Failure failure;
  if (!tryCommit(failure)) {
    // The failure was copied before this cleanup, so the calls here cannot replace its message.
    sqlite3_reset(upsert_.get());
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, as it may on
    // a full disk; a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_.get())) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A held lock or a full disk fails every flush until it ends; one line says so.
    if (!failing_ || failure.message != failing_->message) {
      log_.write("Save flush failed, " + std::to_string(values_.pending().size()) +
                 " writes kept for the next flush: " + failure.message);
    }
    failing_ = failure;
    return false;
  }
  if (failing_) {
    log_.write("Save flush works again; " + std::to_string(values_.pending().size()) + " writes kept");
  }
  failing_.reset();
  // Must follow a successful COMMIT: until then pending is the only record of what the file still
  // lacks.
  values_.landPending();
  return true;
}

engine::StoreNotice SqliteStore::notice() const {
  engine::StoreNotice notice;
  notice.repaired = repaired_;
  if (!keepsToFile_) {
    notice.kept = false;
    notice.why = unkeptWords_;
  } else if (failing_) {
    notice.kept = false;
    notice.why = sqlite::wordsForResult(failing_->code);
  }
  return notice;
}

// An attached store just flushes. Otherwise the file is opened afresh, and a damaged one is not
// repaired here, as only open() moves files aside.
bool SqliteStore::retry() {
  if (keepsToFile_) return flush();
  auto again = sqlite::openSaveFile(path_, log_, options_.openWait);
  if (!again.opened) {
    unkeptWords_ = again.problem.words;
    return false;
  }
  // A file that now holds other progress than the run began from (it could not be read then)
  // is not written over with this run's.
  if (again.opened->committed != values_.committed()) {
    log_.write("Save file " + path_ + " can be written again but holds other progress than this run began from; " +
               "it is left as it is");
    unkeptWords_ = sqlite::kChangedWords;
    return false;
  }
  log_.write("Save file " + path_ + " can be written again; " + std::to_string(values_.pending().size()) +
             " writes of this run go to it");
  attach(std::move(*again.opened));
  return flush();
}

std::vector<std::pair<std::string, engine::StoredValue>> SqliteStore::all() const { return values_.all(); }

bool SqliteStore::keepsToFile() const { return keepsToFile_; }

std::size_t SqliteStore::pendingCount() const { return values_.pending().size(); }

}  // namespace platform
