// One tick of the main menu, and a frame of it drawn by Cairo at phone and 2x scale: the menu
// stands still, so past the first frame that is the check that nothing changed.

#include <benchmark/benchmark.h>

#include "frame_bench.h"

#include "engine/bounds.h"
#include "engine/frame_digest.h"
#include "engine/node_path.h"
#include "platform/headless/headless_game.h"

namespace {

platform::HeadlessGame& mainMenu() {
  static platform::HeadlessGame game;
  if (game.game().screenLabel().empty()) {
    const engine::Vec2 play = engine::screenBounds(*engine::findPath(game.root(), "play1")).centre();
    game.tapAt(play.x, play.y);
  }
  return game;
}

void BM_MainMenuTick(benchmark::State& state) {
  platform::HeadlessGame& game = mainMenu();
  for (auto _ : state) game.tick();
}
BENCHMARK(BM_MainMenuTick);

void BM_MainMenuTickAndRender(benchmark::State& state) {
  platform::HeadlessGame& game = mainMenu();
  tickAndRender(state, game);
}
BENCHMARK(BM_MainMenuTickAndRender)->ArgsProduct({{100, 200}, {1, 4, 8}})->UseRealTime()->Unit(benchmark::kMillisecond);

// The check alone that tells the idle menu's frame from the last one presented.
void BM_MainMenuIdleCheck(benchmark::State& state) {
  platform::HeadlessGame& game = mainMenu();
  engine::FrameWatch watch;
  watch.changed(game.root(), nullptr, 1334, 750);
  for (auto _ : state) benchmark::DoNotOptimize(watch.changed(game.root(), nullptr, 1334, 750));
}
BENCHMARK(BM_MainMenuIdleCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
