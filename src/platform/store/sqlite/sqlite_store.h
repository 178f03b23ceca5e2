#pragma once
// The store kept in one SQLite file: one table of key and JSON value, in WAL mode with full sync.
//
// Writes wait in memory (reads see them) until a flush commits all of them in one transaction.
// A flush never waits for a lock another program holds: it fails at once, is logged, and keeps
// its writes for the next flush; closing retries them for a bounded time. A save that is
// proven damaged (a corrupt page, a header SQLite only reads, a schema of its own) has every
// row that still reads carried into a new save in its place, and is kept beside it with a
// timestamp; a single row that does not decode is copied aside within the file and keeps the
// fields that do. A save that cannot be written just now (a full disk, an I/O error, no
// permission, a read-only disk, a lock) stays as it is: the run plays on from what it holds,
// in memory, until a retry reaches it. A file that is not a save (another program's file, a
// folder, a pipe, a device) is never touched. The notice says all of this to the player.
// Nothing here throws.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_overlay.h"
#include "platform/store/sqlite/sqlite_handles.h"

namespace platform::sqlite {
struct OpenedSaveFile;
}  // namespace platform::sqlite

namespace platform {

struct SqliteStoreOptions {
  // How long opening waits for another connection that holds the file's lock.
  std::chrono::milliseconds openWait{1000};
  // How long a flush waits for it: none by default, so a busy save never holds up a frame.
  std::chrono::milliseconds flushWait{0};
  // How long closing keeps retrying writes that a held lock kept pending.
  std::chrono::milliseconds closeWait{2000};
};

class SqliteStore final : public engine::Store {
 public:
  // The store in the file at path, or a new one there; problems go to log, which must outlive it.
  static std::unique_ptr<SqliteStore> open(const std::string& path, engine::Log& log);
  // The same, with settings for tests and tools.
  static std::unique_ptr<SqliteStore> open(const std::string& path, engine::Log& log,
                                           const SqliteStoreOptions& options);

  // Retries pending writes while a lock keeps them out, up to the close wait, so a clean exit
  // keeps them; what still could not be kept is logged.
  ~SqliteStore() override;

  engine::StoredValue read(const std::string& key) const override;
  void write(const std::string& key, engine::StoredValue value) override;
  std::vector<std::pair<std::string, engine::StoredValue>> all() const override;
  engine::StoreNotice notice() const override;
  // Opens the save again when this run could not write it, and then commits what the run
  // holds; never over a save that changed meanwhile.
  bool retry() override;

  // False when no file could be used and the store lives in memory for this run.
  bool keepsToFile() const;
  // How many writes wait for a successful flush.
  std::size_t pendingCount() const;

 protected:
  bool commit() override;

 private:
  SqliteStore(std::string path, engine::Log& log, const SqliteStoreOptions& options);
  // Keeps to the opened file from now on.
  void attach(sqlite::OpenedSaveFile file);
  // Plays on in memory from rows, for the reason words.
  void keepInMemory(std::map<std::string, engine::StoredValue> rows, std::string words);
  bool tryCommit(sqlite::Failure& failure);

  std::string path_;
  SqliteStoreOptions options_;
  sqlite::Database db_;
  sqlite::Statement upsert_;
  // Committed: what the file holds (or, while the run cannot reach it, held when the run read it).
  engine::StoreOverlay values_;
  bool keepsToFile_ = false;
  // Why the file cannot be written, while it cannot.
  std::string unkeptWords_;
  bool repaired_ = false;
  engine::Log& log_;
  // The failure of the latest flush, none after a success; a repeat of it is not logged again.
  std::optional<sqlite::Failure> failing_;
};

}  // namespace platform
