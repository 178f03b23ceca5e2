// The cost of a flush after one record changed: the game flushes once per counted shot.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "game/save/save_data.h"
#include "platform/headless/memory_log.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace {

void BM_SqliteReplaceAndFlush(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("marksman-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    platform::MemoryLog log;
    auto store = platform::SqliteStore::open((dir / "save.db").string(), log);
    game::SaveData save;
    save.loadOrCreate(*store, log);
    double shots = 0;
    for (auto _ : state) save.replace("levelSt1", {{"SF1", ++shots}});
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteReplaceAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
