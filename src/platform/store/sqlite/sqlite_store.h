#pragma once
// The store kept in one SQLite file: one table of key and JSON value, in WAL mode with full sync.
//
// Writes wait in memory (reads see them) until a flush commits all of them in one transaction.
// A flush that fails is logged and keeps its writes for the next flush. A file that cannot be
// opened or read back (not a database, a foreign schema, a row that is not JSON, an empty
// file) is moved aside with a timestamp and a new save starts in its place; when not even that
// is possible the store lives in memory for the run. Nothing here throws.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "platform/store/sqlite/sqlite_handles.h"

namespace platform {

struct SqliteStoreOptions {
  // How long a flush or the opening waits for another connection that holds the file's lock.
  std::chrono::milliseconds busyTimeout{1000};
};

class SqliteStore final : public engine::Store {
 public:
  // The store in the file at path, or a new one there; problems go to log, which must outlive it.
  static std::unique_ptr<SqliteStore> open(const std::string& path, engine::Log& log);
  // The same, with settings for tests and tools.
  static std::unique_ptr<SqliteStore> open(const std::string& path, engine::Log& log,
                                           const SqliteStoreOptions& options);

  // Tries once more to make pending writes durable, so a clean exit keeps them.
  ~SqliteStore() override;

  engine::StoredValue read(const std::string& key) const override;
  void write(const std::string& key, engine::StoredValue value) override;
  bool flush() override;
  std::vector<std::pair<std::string, engine::StoredValue>> all() const override;

  // False when no file could be used and the store lives in memory for this run.
  bool keepsToFile() const;
  // How many writes wait for a successful flush.
  std::size_t pendingCount() const;

 private:
  SqliteStore(sqlite::Database db, sqlite::Statement upsert,
              std::map<std::string, engine::StoredValue> committed, bool keepsToFile,
              engine::Log& log);

  sqlite::Database db_;
  sqlite::Statement upsert_;
  std::map<std::string, engine::StoredValue> committed_;
  std::map<std::string, engine::StoredValue> pending_;
  bool keepsToFile_;
  engine::Log& log_;
};

}  // namespace platform
