#pragma once
// The store "game" on the web page: IndexedDB, one JSON text per key under "marksman/", each
// flush one transaction that lands whole or not at all (localStorage where IndexedDB cannot be
// opened). The page reads the whole save before the program starts (save_storage.js), so
// reading stays synchronous; a commit's answer comes later (see QueuedStore).
//
// A stored value that is not JSON is moved aside to "marksman-damaged/<key>", logged, and its
// key starts anew; a value of an unexpected type reads as the nearest stored value and is
// logged. A record is stored without its fields of no value, which read as no value all the
// same, so that a record takes on the device the room it will always take.

#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/store/queued/queued_store.h"

namespace platform {

class PageStore final : public QueuedStore {
 public:
  static constexpr const char* kPrefix = "marksman/";
  static constexpr const char* kDamagedPrefix = "marksman-damaged/";

  // Reads every saved key; without usable storage the run keeps its progress in memory only,
  // and says so.
  static std::unique_ptr<PageStore> open(engine::Log& log);
  ~PageStore() override;

 protected:
  Sent send(int id, const Writes& writes, Refusal& refusal) override;

 private:
  explicit PageStore(engine::Log& log) : QueuedStore(log) {}
  void load();
  void moveAside(const std::string& key);
};

}  // namespace platform
