#pragma once
// The store "game" on the web: localStorage, one JSON value per key under "marksman/".
//
// Writes are buffered and only flush writes them. A write that fails (a full quota, storage
// blocked) stays pending, is logged and is tried again by the next flush. A stored value that is
// not JSON is moved aside to "marksman-damaged/<key>", logged, and its key starts anew; a value
// of an unexpected type reads as the nearest stored value and is logged.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"

namespace platform {

class LocalStorageStore final : public engine::Store {
 public:
  static constexpr const char* kPrefix = "marksman/";
  static constexpr const char* kDamagedPrefix = "marksman-damaged/";

  // Reads every saved key; without usable storage the run keeps its progress in memory only.
  static std::unique_ptr<LocalStorageStore> open(engine::Log& log);

  engine::StoredValue read(const std::string& key) const override;
  // Buffers the value; only flush stores it.
  void write(const std::string& key, engine::StoredValue value) override;
  std::vector<std::pair<std::string, engine::StoredValue>> all() const override;

  // Writes that no flush has managed to store yet.
  std::size_t pendingCount() const { return pending_.size(); }

 protected:
  // Stores every pending write it can, a batch's in one pass; false (and logged) when any
  // stays pending.
  bool commit() override;

 private:
  LocalStorageStore(engine::Log& log, bool available) : log_(log), available_(available) {}
  void load();
  void moveAside(const std::string& key);

  engine::Log& log_;
  bool available_;
  std::map<std::string, engine::StoredValue> stored_;
  std::map<std::string, engine::StoredValue> pending_;
};

}  // namespace platform
