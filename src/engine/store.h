#pragma once
// The persistent key/value store the game keeps its progress in, and its value types.

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A record field that holds nothing (a field that was never set, or was stored as null).
struct NoValue {
  bool operator==(const NoValue&) const = default;
};

using FieldValue = std::variant<NoValue, std::string, double>;
using Record = std::map<std::string, FieldValue>;

// Nothing (std::monostate), a text, a number or a record; texts and numbers never mix.
using StoredValue = std::variant<std::monostate, std::string, double, Record>;

// What the player must be told about the save: whether this run's progress reaches the device
// (and, when it does not, why, in words a player can read), and whether a damaged save was
// repaired as it opened.
struct StoreNotice {
  bool kept = true;
  std::string why;
  bool repaired = false;
  bool operator==(const StoreNotice&) const = default;
};

class Store {
 public:
  virtual ~Store() = default;
  // The value under key, or nothing when the key is absent.
  virtual StoredValue read(const std::string& key) const = 0;
  // Replaces the value under key; durable only after the next successful flush.
  virtual void write(const std::string& key, StoredValue value) = 0;
  // Makes every write so far durable in one go. False when that failed; the writes stay pending.
  // Inside a batch it only notes that the batch's end must flush, and answers false.
  bool flush();
  // Every key with its value, ordered by key.
  virtual std::vector<std::pair<std::string, StoredValue>> all() const = 0;
  // What the player must be told now; it changes as commits fail and succeed.
  virtual StoreNotice notice() const { return {}; }
  // Tries again to reach the device, as space or permission may have come back; true when
  // this run's progress is kept again.
  virtual bool retry() { return flush(); }

  // A batch gathers the flushes asked for until its end into one, so writes that belong
  // together reach the device together or not at all. Batches nest; the outermost one flushes.
  void beginBatch();
  // Ends a batch; false when its flush failed.
  bool endBatch();

 protected:
  // Makes every pending write durable as one unit; false (writes kept pending) when it failed.
  virtual bool commit() = 0;

 private:
  int batchDepth_ = 0;
  bool flushDue_ = false;
};

// Holds a batch open on a store (none when store is null) for its lifetime.
class StoreBatch {
 public:
  explicit StoreBatch(Store* store) : store_(store) {
    if (store_) store_->beginBatch();
  }
  ~StoreBatch() {
    if (store_) store_->endBatch();
  }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  Store* store_;
};

}  // namespace engine
