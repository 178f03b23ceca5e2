// The long range's aiming run (aiming_run.h), one tick and one painted frame a frame.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "aiming_run.h"
#include "frame_bench.h"

namespace {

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
