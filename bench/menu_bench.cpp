// One tick of the main menu, and a full frame of it drawn by Cairo at phone and 2x scale.

#include <benchmark/benchmark.h>

#include "frame_bench.h"

#include "engine/bounds.h"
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

}  // namespace
