/*
 * Buffers writes in an overlay and hands them to the device one commit at a time. A commit either
 * finishes inside send() or travels until settled() brings its answer, which lands the writes or
 * puts them back. The stored refusal drives the notice and the results of flushes and retries.
 */
#include "platform/store/queued/queued_store.h"

namespace platform {

engine::StoredValue QueuedStore::read(const std::string& key) const { return values_.read(key); }

void QueuedStore::write(const std::string& key, engine::StoredValue value) { values_.write(key, std::move(value)); }

std::vector<std::pair<std::string, engine::StoredValue>> QueuedStore::all() const { return values_.all(); }

engine::StoreNotice QueuedStore::notice() const {
  if (refusal_.problem.empty()) return {};
  return {.kept = false, .why = refusal_.why};
}

bool QueuedStore::retry() {
  commit();
  return refusal_.problem.empty() && values_.pending().empty() && travellingId_ == 0;
}

void QueuedStore::keepInMemoryOnly(Refusal why) {
  noDevice_ = true;
  // Logged before the move below empties why.
  log_.write(why.problem + "; progress of this run is kept in memory only");
  refusal_ = std::move(why);
}

bool QueuedStore::commit() {
  if (noDevice_) {
    // The opening already said that nothing of this run is kept; saying it per flush adds nothing.
    values_.landPending();
    return false;
  }
  if (travellingId_ != 0) {
    flushWaiting_ = true;
    return refusal_.problem.empty();
  }
  if (values_.pending().empty()) return refusal_.problem.empty();
  // Ids start at 1, leaving 0 to mean that nothing travels.
  const int id = ++lastId_;
  Refusal refusal;
  switch (send(id, values_.pending(), refusal)) {
    case Sent::Landed:
      values_.landPending();
      landed();
      return true;
    case Sent::Travelling:
      values_.sendPending();
      // Set only once send() has returned, so settled() must be called after that; an earlier
      // answer would not match the id.
      travellingId_ = id;
      return refusal_.problem.empty();
    case Sent::Refused:
      refused(refusal);
      return false;
  }
  return false;
}

void QueuedStore::settled(int id, const Refusal* refusal) {
  if (id == 0 || id != travellingId_) return;
  // Cleared first, or the commit at the end would take itself for a second flush and wait.
  travellingId_ = 0;
  if (refusal) {
    // Must precede refused(), whose log line counts the pending writes.
    values_.returnTravelling();
    refused(*refusal);
  } else {
    values_.landTravelling();
    landed();
  }
  if (flushWaiting_) {
    flushWaiting_ = false;
    // The waiting flush carries the refused writes along, so nothing lands ahead of them.
    commit();
  }
}

void QueuedStore::landed() {
  if (!refusal_.problem.empty() && !noDevice_) {
    log_.write("Save commits land again; everything pending is kept");
    refusal_ = {};
  }
}

void QueuedStore::refused(const Refusal& refusal) {
  log_.write("Save flush failed, " + std::to_string(values_.pending().size()) +
             " writes kept for the next flush: " + refusal.problem);
  refusal_ = refusal;
}

}  // namespace platform
