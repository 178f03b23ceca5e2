// The heaviest stage while aiming: the long range (ten rounds) through its scope, the aim moving
// every frame under a held joystick and a shot every 30 frames, steered back onto the bull
// before each shot so that every shot hits; after the tenth the result panel stands for a
// second and the run starts again. One frame is a tick and a painted frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame_bench.h"

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/headless/headless_game.h"

namespace {

constexpr int kFramesPerShot = 30;
constexpr int kShots = 10;
constexpr int kPanelFrames = 60;
constexpr int kJoystickFinger = 0;

engine::Vec2 centreOf(platform::HeadlessGame& g, const char* path) {
  return engine::screenBounds(*engine::findPath(g.root(), path)).centre();
}

class AimingRun {
 public:
  AimingRun() { start(); }

  // The run is over once the result panel has stood its second; start() plays it again.
  bool over() const { return frame_ == kShots * kFramesPerShot + kPanelFrames; }

  void start() {
    game_ = std::make_unique<platform::HeadlessGame>();
    platform::HeadlessGame& g = *game_;
    tap(centreOf(g, "play1"));
    g.game().save().replace("levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});
    g.game().save().replace("levelU4", {{"score9d", 30.0}});
    tap(centreOf(g, "stage1"));
    tap(centreOf(g, "kateg4"));
    g.tick();
    tap(centreOf(g, "start10"));
    g.tick();
    tap(centreOf(g, "timebanner1/timestart1"));
    stick_ = centreOf(g, "joystick/base");
    g.down(kJoystickFinger, stick_.x, stick_.y);
    frame_ = 0;
  }

  // One tick of play: the finger on the joystick moves, and every 30th frame a shot.
  void tick() {
    ++frame_;
    const engine::Vec2 pull = steering();
    game_->move(kJoystickFinger, stick_.x + pull.x, stick_.y + pull.y);
    if (frame_ % kFramesPerShot == 0 && frame_ <= kShots * kFramesPerShot) {
      const engine::Vec2 fire = centreOf(*game_, "Fbtn_mc/F_btn1");
      game_->tapAt(fire.x, fire.y);
    }
    game_->tick();
  }

  platform::HeadlessGame& game() { return *game_; }
  size_t holes() { return game_->game().state().holes.size(); }

 private:
  void tap(engine::Vec2 p) { game_->tapAt(p.x, p.y); }

  // Where the finger goes from the joystick's centre: a slow circle that wanders off the bull,
  // and over the last frames before a shot a pull from the crosshair toward the bull.
  engine::Vec2 steering() {
    const int toShot = kFramesPerShot - frame_ % kFramesPerShot;
    if (toShot > 12) {
      const double t = frame_ * 0.21;
      return {std::cos(t) * 70, std::sin(t) * 70};
    }
    const engine::Vec2 bull = centreOf(*game_, "mc_scene/mc_in/t1/bod10");
    const engine::Vec2 cross = centreOf(*game_, "player2");
    const double gain = 3;
    const double dx = std::clamp((bull.x - cross.x) * gain, -90.0, 90.0);
    const double dy = std::clamp((bull.y - cross.y) * gain, -90.0, 90.0);
    return {dx, dy};
  }

  std::unique_ptr<platform::HeadlessGame> game_;
  engine::Vec2 stick_;
  int frame_ = 0;
};

// Range 2 is 1 to paint only what changed (as the window does), 0 to paint every frame whole.
void BM_AimingTickAndRender(benchmark::State& state) {
  AimingRun run;
  BenchFrame frame(state, state.range(2) != 0);
  size_t mostHoles = 0;
  double layersDrawn = 0, layersScaled = 0, painted = 0, drawingFrames = 0, drawingMs = 0, scalingFrames = 0,
         scalingMs = 0, reusingMs = 0;
  for (auto _ : state) {
    if (run.over()) {
      state.PauseTiming();
      run.start();
      state.ResumeTiming();
    }
    run.tick();
    frame.paint(run.game().root());
    const platform::FrameCost& cost = frame.lastCost();
    layersDrawn += cost.layersDrawn;
    layersScaled += cost.layersScaled;
    painted += cost.paintedShare;
    const bool drawing = cost.layersDrawn > 0, scaling = !drawing && cost.layersScaled > 0;
    (drawing ? drawingMs : scaling ? scalingMs : reusingMs) += cost.paintMs;
    drawingFrames += drawing ? 1 : 0;
    scalingFrames += scaling ? 1 : 0;
    mostHoles = std::max(mostHoles, run.holes());
  }
  state.counters["holes"] = static_cast<double>(mostHoles);
  // The paint alone of frames that drew a layer afresh (a shot, the recoil, the panel), of those
  // that scaled one (the scene's pulse after a hit) and of those that reused every layer.
  const double frames = static_cast<double>(state.iterations());
  const double reusingFrames = frames - drawingFrames - scalingFrames;
  state.counters["layers_drawn"] = layersDrawn / frames;
  state.counters["layers_scaled"] = layersScaled / frames;
  state.counters["painted_share"] = painted / frames;
  state.counters["drawing_share"] = drawingFrames / frames;
  state.counters["scaling_share"] = scalingFrames / frames;
  state.counters["drawing_ms"] = drawingFrames > 0 ? drawingMs / drawingFrames : 0;
  state.counters["scaling_ms"] = scalingFrames > 0 ? scalingMs / scalingFrames : 0;
  state.counters["reusing_ms"] = reusingFrames > 0 ? reusingMs / reusingFrames : 0;
}
BENCHMARK(BM_AimingTickAndRender)
    ->ArgsProduct({{100, 200}, {1, 4, 8}, {1}})
    ->Args({100, 1, 0})
    ->Args({100, 4, 0})
    ->Iterations(720)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FrameMemcpy(benchmark::State& state) { frameMemcpy(state); }
BENCHMARK(BM_FrameMemcpy)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
