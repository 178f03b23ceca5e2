#pragma once
// The runtime the game stands on: the display root, the tick list, tweens, timers, input and
// the deferred events, on one clock of real time that the back end advances.

#include <deque>
#include <functional>
#include <map>

#include "engine/ad_events.h"
#include "engine/handlers.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/timers.h"
#include "engine/tween.h"

namespace engine {

class Runtime {
 public:
  Runtime();

  Node& root() { return *root_; }
  HandlerList& tickList() { return tickList_; }
  Tweens& tweens() { return tweens_; }
  Timers& timers() { return timers_; }
  Input& input() { return input_; }

  // Real time in milliseconds; it stands still while the game is paused.
  double now() const { return nowMs_; }
  void advanceClock(double ms) { nowMs_ += ms; }

  // One fixed step of the game: the clock moves, due timer events and deferred events are
  // delivered, then the tick runs.
  void step(double ms);
  // The tick's four phases.
  void tick();
  long long ticks() const { return tickCount_; }

  // Queues work to run between ticks (events raised while something else runs).
  void defer(std::function<void()> event);
  void deliverDeferred();

  // Handlers of the ad service's events, by the same rules as object handlers.
  HandlerList& adHandlers(AdEventKind kind) { return adHandlers_[kind]; }
  void deliverAdEvent(const AdEvent& event);
  // The ad event being delivered (its reward, say).
  const AdEvent& currentAdEvent() const { return adEvent_; }

 private:
  NodePtr root_;
  HandlerList tickList_;
  Tweens tweens_;
  Timers timers_;
  Input input_;
  double nowMs_ = 0;
  long long tickCount_ = 0;
  std::deque<std::function<void()>> deferred_;
  std::map<AdEventKind, HandlerList> adHandlers_;
  AdEvent adEvent_;
};

}  // namespace engine
