#include "game/bonus/stopwatch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/clip.h"
#include "engine/text.h"
#include "game/bonus/timed_stages.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/best_time.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

constexpr double kStepMs = 100;

}  // namespace

// Owned by the first-frame script of one timer1 clip, so the engine timer goes when the clip
// goes with its screen and arrivals never pile timers up.
class Stopwatch {
 public:
  explicit Stopwatch(engine::Timers& timers) : timers_(timers) {}
  ~Stopwatch() { release(); }
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

  void arm(std::function<void()> onStep) {
    release();
    // The token lives inside the engine's timer: once the runtime has dropped its timers (it
    // does so before its display tree), there is nothing left to destroy.
    auto token = std::make_shared<char>();
    timerLife_ = token;
    id_ = timers_.create(kStepMs, [token, step = std::move(onStep)] { step(); });
    count = 0;
  }
  void start(double nowMs) {
    if (armed()) timers_.start(id_, nowMs);
  }
  void stop() {
    if (armed()) timers_.stop(id_);
  }

  std::int32_t count = 0;  // timerCount: elapsed milliseconds, a multiple of the step

 private:
  bool armed() const { return !timerLife_.expired(); }
  void release() {
    if (armed()) timers_.destroy(id_);
    timerLife_.reset();
  }

  engine::Timers& timers_;
  engine::Timers::Id id_ = 0;
  std::weak_ptr<void> timerLife_;
};

namespace {

void enrol(GameRoot& game, engine::Node& clip, const std::shared_ptr<Stopwatch>& watch) {
  game.state().stopwatch = watch;
  game.state().stopwatchClip = clip.weak_from_this();
}

// The stopwatch of the timer1 on screen; none once that clip has gone with its stage.
std::shared_ptr<Stopwatch> presentStopwatch(GameRoot& game) {
  engine::Node* clip = game.find(assets::names::kStageClock);
  const GameState& s = game.state();
  if (!clip || s.stopwatchClip.lock().get() != clip) return nullptr;
  return s.stopwatch.lock();
}

bool onTimedStage(GameRoot& game) {
  const StageRow* row = stageRow(game.screens().current());
  return row && timedStage(row->label) != nullptr;
}

void timerTickHandler(GameRoot& game, Stopwatch& watch) {
  // timerCount is a 32-bit whole number: it wraps rather than overflows.
  watch.count =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(watch.count) + static_cast<std::uint32_t>(kStepMs));
  toTimeCode(game, watch.count);
}

void wireStopwatch(GameRoot& game, engine::Clip& clip) {
  auto watch = std::make_shared<Stopwatch>(game.runtime().timers());
  enrol(game, clip, watch);
  clip.setFrameScript(1, [&game, watch](engine::Clip&) {
    watch->arm([&game, weak = std::weak_ptr<Stopwatch>(watch)] {
      if (const auto w = weak.lock()) timerTickHandler(game, *w);
    });
  });
}

}  // namespace

std::optional<std::int32_t> stopwatchCount(GameRoot& game) {
  if (const auto watch = presentStopwatch(game)) return watch->count;
  return std::nullopt;
}

void startStopwatch(GameRoot& game) {
  if (const auto watch = presentStopwatch(game)) watch->start(game.runtime().now());
}

void stopStopwatch(GameRoot& game) {
  if (const auto watch = presentStopwatch(game)) watch->stop();
}

void toTimeCode(GameRoot& game, std::int32_t ms) {
  engine::Text* shown = engine::asText(game.find(paths::kStopwatchText));
  if (!shown) return;
  shown->text = toTimeCode(ms);
  // The result panel always holds the current time, so the end has nothing to copy.
  setText(game, paths::kFinalTime, shown->text);
}

void defineStopwatchHandlers(GameRoot& game) {
  game.define(handlers::kTm1Click, [&game] {
    startStopwatch(game);
    setY(game, assets::names::kTimeBanner, assets::layout::kBannerHiddenY);
  });
  game.define(handlers::kM1Clicke, [&game] {
    stopStopwatch(game);
    setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsShownX);
  });
  game.define(handlers::kC2Click, [&game] {
    startStopwatch(game);
    setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsHiddenX);
    setY(game, assets::names::kTimeBanner, assets::layout::kBannerHiddenY);
  });
}

void attachStopwatchHooks(GameRoot& game) {
  game.screens().onCreate(assets::names::kStageClock, [&game](engine::Node& node) {
    engine::Clip* clip = engine::asClip(&node);
    if (clip && onTimedStage(game)) wireStopwatch(game, *clip);
  });
  game.screens().onCreate(assets::names::kTimeBanner, [&game](engine::Node&) {
    if (onTimedStage(game)) game.on("timebanner1/timestart1", engine::EventKind::Click, handlers::kTm1Click);
  });
}

}  // namespace game
