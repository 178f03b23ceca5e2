// The point test on a ring under a scaled, moved parent: every ring test of a shot pays this.

#include <benchmark/benchmark.h>

#include "engine/hit_testing.h"
#include "engine/node.h"

namespace {

void BM_PointTestOnRing(benchmark::State& state) {
  auto scene = engine::makeSprite("mc_scene");
  scene->x = -440;
  scene->y = -385;
  scene->scaleX = 2170.0 / 2200.0;
  engine::Path path;
  path.circle(1107, 891, 40).circle(1107, 891, 30);
  auto ring = engine::makeShape(
      "bod7", {engine::filled(std::move(path), engine::Color::hex(0xffffff), engine::FillRule::EvenOdd)});
  scene->addChild(ring);
  double x = 660;
  for (auto _ : state) {
    x = x > 700 ? 640 : x + 0.37;
    benchmark::DoNotOptimize(engine::pointTest(*ring, {x, 506}));
  }
}
BENCHMARK(BM_PointTestOnRing);

}  // namespace
