// Heap growth of the run's holes list over 10,000 shots, ten to a stage whose scene goes with
// it, beside the plain list of weak references that keeps every dead hole's block.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vector>

#include "assets/library.h"
#include "game/kernel/hole_list.h"

namespace {

constexpr int kShots = 10000;

template <typename List>
void holesOfASession(benchmark::State& state) {
  double perShot = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    {
      List holes;
      engine::NodePtr scene;
      for (int shot = 0; shot < kShots; ++shot) {
        if (shot % 10 == 0) scene = engine::makeSprite("mc_scene");
        engine::NodePtr hole = assets::makeHole();
        scene->addChild(hole);
        holes.push_back(hole);
      }
      scene.reset();
      perShot = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / kShots;
      benchmark::DoNotOptimize(holes.size());
    }
  }
  state.counters["bytes_per_shot"] = perShot;
}

void BM_HoleListMemory(benchmark::State& state) { holesOfASession<game::HoleList>(state); }
BENCHMARK(BM_HoleListMemory)->Unit(benchmark::kMillisecond);

void BM_WeakReferenceListMemory(benchmark::State& state) { holesOfASession<std::vector<engine::NodeRef>>(state); }
BENCHMARK(BM_WeakReferenceListMemory)->Unit(benchmark::kMillisecond);

}  // namespace
