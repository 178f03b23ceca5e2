#include "platform/store/queued/queued_store.h"

namespace platform {

engine::StoredValue QueuedStore::read(const std::string& key) const {
  for (const Writes* layer : {&pending_, &travelling_, &stored_}) {
    if (const auto it = layer->find(key); it != layer->end()) return it->second;
  }
  return std::monostate{};
}

void QueuedStore::write(const std::string& key, engine::StoredValue value) {
  pending_.insert_or_assign(key, std::move(value));
}

std::vector<std::pair<std::string, engine::StoredValue>> QueuedStore::all() const {
  auto merged = stored_;
  for (const Writes* layer : {&travelling_, &pending_}) {
    for (const auto& [key, value] : *layer) merged.insert_or_assign(key, value);
  }
  return {merged.begin(), merged.end()};
}

engine::StoreNotice QueuedStore::notice() const {
  if (refusal_.problem.empty()) return {};
  return {.kept = false, .why = refusal_.why};
}

bool QueuedStore::retry() {
  commit();
  return refusal_.problem.empty() && pending_.empty() && travellingId_ == 0;
}

void QueuedStore::keepInMemoryOnly(Refusal why) {
  noDevice_ = true;
  log_.write(why.problem + "; progress of this run is kept in memory only");
  refusal_ = std::move(why);
}

bool QueuedStore::commit() {
  if (noDevice_) {
    // The opening already said that nothing of this run is kept; saying it per flush adds nothing.
    landed(pending_);
    return false;
  }
  if (travellingId_ != 0) {
    flushWaiting_ = true;
    return refusal_.problem.empty();
  }
  if (pending_.empty()) return refusal_.problem.empty();
  const int id = ++lastId_;
  Refusal refusal;
  switch (send(id, pending_, refusal)) {
    case Sent::Landed:
      landed(pending_);
      return true;
    case Sent::Travelling:
      travelling_ = std::move(pending_);
      pending_.clear();
      travellingId_ = id;
      return refusal_.problem.empty();
    case Sent::Refused:
      refused(pending_, refusal);
      return false;
  }
  return false;
}

void QueuedStore::settled(int id, const Refusal* refusal) {
  if (id == 0 || id != travellingId_) return;
  travellingId_ = 0;
  Writes answered = std::move(travelling_);
  travelling_.clear();
  if (refusal) {
    // Put back under what was written since, which is newer.
    pending_.merge(answered);
    refused(pending_, *refusal);
  } else {
    landed(answered);
  }
  if (flushWaiting_) {
    flushWaiting_ = false;
    // The waiting flush carries the refused writes along, so nothing lands ahead of them.
    commit();
  }
}

void QueuedStore::landed(Writes& writes) {
  for (auto& [key, value] : writes) stored_.insert_or_assign(key, std::move(value));
  writes.clear();
  if (!refusal_.problem.empty() && !noDevice_) {
    log_.write("Save commits land again; everything pending is kept");
    refusal_ = {};
  }
}

void QueuedStore::refused(Writes& writes, const Refusal& refusal) {
  log_.write("Save flush failed, " + std::to_string(writes.size()) +
             " writes kept for the next flush: " + refusal.problem);
  refusal_ = refusal;
}

}  // namespace platform
