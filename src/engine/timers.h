#pragma once
// Repeating timers on real time: one event for every period that has passed since the start,
// so a late frame catches up instead of losing time.

#include <functional>
#include <map>

namespace engine {

class Timers {
 public:
  using Id = int;
  Id create(double periodMs, std::function<void()> onTick);
  // (Re)starts counting from now.
  void start(Id id, double nowMs);
  void stop(Id id);
  bool running(Id id) const;
  void destroy(Id id);
  // Delivers every event due by now, oldest first.
  void deliverDue(double nowMs);

 private:
  struct Timer {
    double periodMs;
    std::function<void()> onTick;
    bool running = false;
    double startMs = 0;
    long long delivered = 0;
  };
  std::map<Id, Timer> timers_;
  Id nextId_ = 1;
};

}  // namespace engine
