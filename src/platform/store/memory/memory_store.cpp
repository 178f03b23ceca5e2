/*
 * Keeps all values in an overlay that separates pending writes from committed ones. Reads and
 * writes go straight to it, and a commit turns the pending set into durable content unless the
 * hook objects.
 */
#include "platform/store/memory/memory_store.h"

namespace platform {

MemoryStore::MemoryStore(std::map<std::string, engine::StoredValue> initial) {
  values_.adoptCommitted(std::move(initial));
}

engine::StoredValue MemoryStore::read(const std::string& key) const { return values_.read(key); }

void MemoryStore::write(const std::string& key, engine::StoredValue value) { values_.write(key, std::move(value)); }

bool MemoryStore::commit() {
  ++flushCount_;
  // The hook runs before anything lands, so when it returns false the writes stay pending and the
  // next flush offers them again.
  if (hook_ && !hook_(values_.pending())) return false;
  values_.landPending();
  return true;
}

std::vector<std::pair<std::string, engine::StoredValue>> MemoryStore::all() const { return values_.all(); }

void MemoryStore::setFlushHook(FlushHook hook) { hook_ = std::move(hook); }

std::size_t MemoryStore::flushCount() const { return flushCount_; }

const std::map<std::string, engine::StoredValue>& MemoryStore::durable() const { return values_.committed(); }

const std::map<std::string, engine::StoredValue>& MemoryStore::pending() const { return values_.pending(); }

}  // namespace platform
