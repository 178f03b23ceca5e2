/*
 * Keeps timers by id and works out each due time from the start and the events already delivered,
 * so lateness never accumulates.
 */
#include "engine/timers.h"

namespace engine {

Timers::Id Timers::create(double periodMs, std::function<void()> onTick) {
  const Id id = nextId_++;
  timers_[id] = Timer{periodMs, std::move(onTick)};
  return id;
}

void Timers::start(Id id, double nowMs) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second.running = true;
  it->second.startMs = nowMs;
  it->second.delivered = 0;
}

void Timers::stop(Id id) {
  if (const auto it = timers_.find(id); it != timers_.end()) it->second.running = false;
}

bool Timers::running(Id id) const {
  const auto it = timers_.find(id);
  return it != timers_.end() && it->second.running;
}

void Timers::destroy(Id id) { timers_.erase(id); }

void Timers::deliverDue(double nowMs) {
  bool delivered = true;
  // Events go out one at a time, oldest due first, since a handler may stop or start timers.
  while (delivered) {
    delivered = false;
    Id dueId = 0;
    double dueAt = 0;
    for (auto& [id, t] : timers_) {
      // A period of zero or less would stay due forever and the loop would not end.
      if (!t.running || t.periodMs <= 0) continue;
      // Started at 1000 with period 250 and 2 delivered, the next is due at 1750.
      const double at = t.startMs + static_cast<double>(t.delivered + 1) * t.periodMs;
      // Ids start at 1, so 0 means none found; ties go to the lowest id.
      if (at <= nowMs && (dueId == 0 || at < dueAt)) {
        dueId = id;
        dueAt = at;
      }
    }
    if (dueId != 0) {
      Timer& t = timers_.at(dueId);
      // Counted before the call, so a restart inside the handler keeps its zeroed count.
      ++t.delivered;
      // The copy outlives the timer if the handler destroys it.
      auto onTick = t.onTick;
      onTick();
      delivered = true;
    }
  }
}

}  // namespace engine
