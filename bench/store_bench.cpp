// The cost of the save's writes: a bare SQLite commit of one row as the reference, the game's
// replace-a-record and flush (once per counted shot), and one shot on a stage, each with the
// save free and with another connection holding its write lock.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "engine/transform.h"
#include "game/save/save_data.h"
#include "platform/headless/headless_game.h"
#include "platform/headless/memory_log.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each benchmark, removed with its files.
class BenchDir {
 public:
  explicit BenchDir(const std::string& name)
      : path_(fs::temp_directory_path() / ("marksman-bench-" + std::to_string(getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchDir() { fs::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// A second program's connection that holds the save's write lock while it lives.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~LockHolder() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

void BM_BareSqliteCommit(benchmark::State& state) {
  BenchDir dir("bare");
  sqlite3* db = nullptr;
  sqlite3_open(dir.file("bare.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store VALUES ('levelSt1', ?1)", -1, &upsert, nullptr);
  int shots = 0;
  for (auto _ : state) {
    const std::string value = "{\"SF1\":" + std::to_string(++shots) + ",\"SM1\":0}";
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text(upsert, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(upsert);
  sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteCommit)->Unit(benchmark::kMicrosecond);

// Range 0: 1 while another connection holds the write lock.
void BM_SqliteReplaceAndFlush(benchmark::State& state) {
  BenchDir dir("replace");
  const std::string path = dir.file("save.db");
  platform::MemoryLog log;
  auto store = platform::SqliteStore::open(path, log);
  game::SaveData save;
  save.loadOrCreate(*store, log);
  std::unique_ptr<LockHolder> holder;
  if (state.range(0) != 0) holder = std::make_unique<LockHolder>(path);
  double shots = 0;
  for (auto _ : state) save.replace("levelSt1", {{"SF1", ++shots}});
  holder.reset();
  store.reset();
}
BENCHMARK(BM_SqliteReplaceAndFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole save as the game leaves it, 54 records, for the opening benchmarks.
std::string makeSave(const BenchDir& dir) {
  const std::string path = dir.file("save.db");
  platform::MemoryLog log;
  auto store = platform::SqliteStore::open(path, log);
  game::SaveData save;
  save.loadOrCreate(*store, log);
  return path;
}

// The reference for opening: SQLite opens the file and reads every row, and nothing more.
void BM_BareSqliteOpenAndRead(benchmark::State& state) {
  BenchDir dir("bare-open");
  const std::string path = makeSave(dir);
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM store", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(rows, 1));
    sqlite3_finalize(rows);
    sqlite3_close_v2(db);
  }
}
BENCHMARK(BM_BareSqliteOpenAndRead)->Unit(benchmark::kMicrosecond);

// The game's opening of a healthy save: its checks, its rows decoded, WAL and full sync set.
void BM_SqliteStoreOpen(benchmark::State& state) {
  BenchDir dir("open");
  const std::string path = makeSave(dir);
  platform::MemoryLog log;
  for (auto _ : state) benchmark::DoNotOptimize(platform::SqliteStore::open(path, log));
}
BENCHMARK(BM_SqliteStoreOpen)->Unit(benchmark::kMicrosecond);

// A save whose key index is zeroed: every row salvaged into a new save, the old one kept aside.
void BM_SqliteStoreSalvage(benchmark::State& state) {
  BenchDir dir("salvage");
  const std::string path = makeSave(dir);
  std::string damaged;
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_store_1'", -1, &page,
                       nullptr);
    sqlite3_step(page);
    const auto index = static_cast<std::size_t>(sqlite3_column_int(page, 0));
    sqlite3_finalize(page);
    sqlite3_close_v2(db);
    std::ifstream in(path, std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(in), {});
    std::fill(damaged.begin() + static_cast<long>((index - 1) * 4096),
              damaged.begin() + static_cast<long>(index * 4096), '\0');
  }
  platform::MemoryLog log;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) fs::remove(entry.path());
    std::ofstream(path, std::ios::binary) << damaged;
    state.ResumeTiming();
    benchmark::DoNotOptimize(platform::SqliteStore::open(path, log));
  }
}
BENCHMARK(BM_SqliteStoreSalvage)->Iterations(50)->Unit(benchmark::kMicrosecond);

void tapAt(platform::HeadlessGame& g, const char* path) {
  const engine::Vec2 c = engine::screenBounds(*engine::findPath(g.root(), path)).centre();
  g.tapAt(c.x, c.y);
}

void enterFirstStage(platform::HeadlessGame& g) {
  if (g.game().screenLabel().empty()) tapAt(g, "play1");
  if (g.game().screenLabel() != "gmenu") g.game().moveTo("gmenu");
  tapAt(g, "stage1");
  tapAt(g, "kateg1");
  g.tick();
  tapAt(g, "start1");
}

// One shot at the bull of stage 1 on a save file, from the tap to the tick that counts it.
// Range 0: 1 while another connection holds the write lock.
void BM_ShotOnASaveFile(benchmark::State& state) {
  BenchDir dir("shot");
  const std::string path = dir.file("save.db");
  platform::HeadlessOptions options;
  options.storePath = path;
  auto game = std::make_unique<platform::HeadlessGame>(options);
  std::unique_ptr<LockHolder> holder;
  if (state.range(0) != 0) holder = std::make_unique<LockHolder>(path);
  int shotsLeft = 0;
  for (auto _ : state) {
    if (shotsLeft == 0) {
      state.PauseTiming();
      enterFirstStage(*game);
      shotsLeft = 10;
      state.ResumeTiming();
    }
    --shotsLeft;
    engine::Node& root = game->root();
    engine::Node& scene = *engine::findPath(root, "mc_scene");
    const engine::Vec2 bull =
        engine::globalToLocal(scene, engine::screenBounds(*engine::findPath(root, "mc_scene/mc_in/t1/bod10")).centre());
    engine::findPath(root, "mcPlayer")->x = bull.x - engine::findPath(root, "player2")->x;
    engine::findPath(root, "mcPlayer")->y = bull.y - engine::findPath(root, "player2")->y;
    tapAt(*game, "Fbtn_mc/F_btn1");
    game->tick(20);
  }
  holder.reset();
  game.reset();
}
BENCHMARK(BM_ShotOnASaveFile)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
