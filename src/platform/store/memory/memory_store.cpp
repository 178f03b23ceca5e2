/*
 * Keeps writes in pending_ until commit moves them into durable_, while read and all lay pending_
 * over durable_, so a write shows at once but would not survive a restart yet.
 */
#include "platform/store/memory/memory_store.h"

namespace platform {

MemoryStore::MemoryStore(std::map<std::string, engine::StoredValue> initial) : durable_(std::move(initial)) {}

engine::StoredValue MemoryStore::read(const std::string& key) const {
  // A pending monostate is found here too, so it hides an older durable value.
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (auto it = durable_.find(key); it != durable_.end()) return it->second;
  return std::monostate{};
}

void MemoryStore::write(const std::string& key, engine::StoredValue value) {
  pending_.insert_or_assign(key, std::move(value));
}

bool MemoryStore::commit() {
  ++flushCount_;
  // A refusal leaves both maps untouched, so the next flush offers these writes again.
  if (hook_ && !hook_(pending_)) return false;
  // Moving empties the pending values, so the hook must see them first.
  for (auto& [key, value] : pending_) durable_.insert_or_assign(key, std::move(value));
  pending_.clear();
  return true;
}

std::vector<std::pair<std::string, engine::StoredValue>> MemoryStore::all() const {
  auto merged = durable_;
  for (const auto& [key, value] : pending_) merged.insert_or_assign(key, value);
  return {merged.begin(), merged.end()};
}

void MemoryStore::setFlushHook(FlushHook hook) { hook_ = std::move(hook); }

std::size_t MemoryStore::flushCount() const { return flushCount_; }

const std::map<std::string, engine::StoredValue>& MemoryStore::durable() const { return durable_; }

const std::map<std::string, engine::StoredValue>& MemoryStore::pending() const { return pending_; }

}  // namespace platform
