// The heaviest scored stage: the long range through its scope mask, with twenty holes (ten hits,
// each in the scene and in the spotting scope) and the result panel standing. One tick alone, one
// tick with a frame (the panel stands still, so past the first that is the check), the check alone.

#include <benchmark/benchmark.h>

#include "frame_bench.h"

#include "engine/bounds.h"
#include "engine/frame_digest.h"
#include "engine/node_path.h"
#include "engine/transform.h"
#include "platform/headless/headless_game.h"

namespace {

void tapAt(platform::HeadlessGame& g, const char* path) {
  const engine::Vec2 c = engine::screenBounds(*engine::findPath(g.root(), path)).centre();
  g.tapAt(c.x, c.y);
}

platform::HeadlessGame& longRange() {
  static platform::HeadlessGame game;
  if (game.game().screenLabel() == "lev10d") return game;
  tapAt(game, "play1");
  game.game().save().replace("levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});
  game.game().save().replace("levelU4", {{"score9d", 30.0}});
  tapAt(game, "stage1");
  tapAt(game, "kateg4");
  game.tick();
  tapAt(game, "start10");
  engine::Node& root = game.root();
  for (int shot = 0; shot < 10; ++shot) {
    // Aim at the bull each time, as a steady player would after the recoil.
    engine::Node& scene = *engine::findPath(root, "mc_scene");
    const engine::Vec2 bull =
        engine::globalToLocal(scene, engine::screenBounds(*engine::findPath(root, "mc_scene/mc_in/t1/bod10")).centre());
    engine::Node& aim = *engine::findPath(root, "mcPlayer");
    engine::Node& cross = *engine::findPath(root, "player2");
    aim.x = bull.x - cross.x;
    aim.y = bull.y - cross.y;
    tapAt(game, "Fbtn_mc/F_btn1");
    game.tick(20);
  }
  return game;
}

void BM_LongRangeTick(benchmark::State& state) {
  platform::HeadlessGame& game = longRange();
  state.counters["holes"] = static_cast<double>(game.game().state().holes.size());
  for (auto _ : state) game.tick();
}
BENCHMARK(BM_LongRangeTick);

void BM_LongRangeTickAndRender(benchmark::State& state) {
  platform::HeadlessGame& game = longRange();
  tickAndRender(state, game);
}
BENCHMARK(BM_LongRangeTickAndRender)
    ->ArgsProduct({{100, 200}, {1, 4, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_LongRangeIdleCheck(benchmark::State& state) {
  platform::HeadlessGame& game = longRange();
  engine::FrameWatch watch;
  watch.changed(game.root(), nullptr, 1334, 750);
  for (auto _ : state) benchmark::DoNotOptimize(watch.changed(game.root(), nullptr, 1334, 750));
}
BENCHMARK(BM_LongRangeIdleCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
