#include "platform/store/sqlite/sqlite_store.h"

#include "platform/store/json/store_json.h"
#include "platform/store/sqlite/damaged_file.h"
#include "platform/store/sqlite/save_file.h"

namespace platform {

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log) {
  return open(path, log, SqliteStoreOptions{});
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, engine::Log& log,
                                               const SqliteStoreOptions& options) {
  auto make = [&log](sqlite::OpenedSaveFile file) {
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(file.db), std::move(file.upsert),
                                                        std::move(file.committed), true, log));
  };
  auto inMemory = [&log]() {
    return std::unique_ptr<SqliteStore>(new SqliteStore({}, {}, {}, false, log));
  };

  auto first = sqlite::openSaveFile(path, log, options.busyTimeout);
  if (first.opened) return make(std::move(*first.opened));
  if (first.problem.busy) {
    log.write("Save file " + path + " is held by another program (" + first.problem.reason +
              "); progress of this run is kept in memory only");
    return inMemory();
  }
  if (first.problem.special) {
    log.write("Save path " + path + " cannot hold a save (" + first.problem.reason +
              "); it is left as it is and progress of this run is kept in memory only");
    return inMemory();
  }
  log.write("Save file " + path + " cannot be used (" + first.problem.reason + ")");
  if (auto aside = moveAside(path, std::chrono::system_clock::now())) {
    log.write("Moved the damaged save aside to " + *aside + "; starting a new save");
  } else {
    log.write("Could not move the damaged save " + path + " aside");
  }

  auto fresh = sqlite::openSaveFile(path, log, options.busyTimeout);
  if (fresh.opened) return make(std::move(*fresh.opened));
  log.write("A new save file cannot be made at " + path + " (" + fresh.problem.reason +
            "); progress of this run is kept in memory only");
  return inMemory();
}

SqliteStore::SqliteStore(sqlite::Database db, sqlite::Statement upsert,
                         std::map<std::string, engine::StoredValue> committed, bool keepsToFile,
                         engine::Log& log)
    : db_(std::move(db)),
      upsert_(std::move(upsert)),
      committed_(std::move(committed)),
      keepsToFile_(keepsToFile),
      log_(log) {}

SqliteStore::~SqliteStore() {
  if (!pending_.empty()) flush();
}

engine::StoredValue SqliteStore::read(const std::string& key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (auto it = committed_.find(key); it != committed_.end()) return it->second;
  return std::monostate{};
}

void SqliteStore::write(const std::string& key, engine::StoredValue value) {
  pending_.insert_or_assign(key, std::move(value));
}

bool SqliteStore::flush() {
  if (pending_.empty()) return keepsToFile_;
  if (!keepsToFile_) {
    // The opening already said that nothing of this run is kept; saying it per flush adds nothing.
    for (auto& [key, value] : pending_) committed_.insert_or_assign(key, std::move(value));
    pending_.clear();
    return false;
  }

  sqlite3* db = db_.get();
  sqlite3_stmt* upsert = upsert_.get();
  sqlite::Failure failure;
  auto fail = [&]() {
    sqlite3_reset(upsert);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    log_.write("Save flush failed, " + std::to_string(pending_.size()) +
               " writes kept for the next flush: " + failure.message);
    return false;
  };

  if (!sqlite::execute(db, "BEGIN IMMEDIATE", failure)) return fail();
  for (const auto& [key, value] : pending_) {
    const std::string encoded = encodeStoredValue(value);
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, encoded.data(), static_cast<int>(encoded.size()),
                      SQLITE_TRANSIENT);
    if (const int rc = sqlite3_step(upsert); rc != SQLITE_DONE) {
      failure = sqlite::failureOf(db, rc);
      return fail();
    }
  }
  sqlite3_reset(upsert);
  if (!sqlite::execute(db, "COMMIT", failure)) return fail();

  for (auto& [key, value] : pending_) committed_.insert_or_assign(key, std::move(value));
  pending_.clear();
  return true;
}

std::vector<std::pair<std::string, engine::StoredValue>> SqliteStore::all() const {
  auto merged = committed_;
  for (const auto& [key, value] : pending_) merged.insert_or_assign(key, value);
  return {merged.begin(), merged.end()};
}

bool SqliteStore::keepsToFile() const { return keepsToFile_; }

std::size_t SqliteStore::pendingCount() const { return pending_.size(); }

}  // namespace platform
