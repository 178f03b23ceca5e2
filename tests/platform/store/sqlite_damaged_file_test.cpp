/*
 * Puts unusable files or rows where the store expects its save, opens the store and checks what it
 * keeps, what it sets aside and what it logs. A file that cannot be used as a whole is renamed
 * with a time stamp and replaced by an empty store, while single bad rows are copied to a side
 * table and the good ones stay. The last tests cover the renaming itself: companion files, name
 * clashes and the stamp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "platform/store/raw_sqlite.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/damaged_file.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace {

namespace fs = std::filesystem;
using engine::Record;
using engine::StoredValue;
using testing_support::RawSqlite;
using testing_support::readBytes;
using testing_support::RecordingLog;
using testing_support::ScratchDir;
using testing_support::writeBytes;

// The connection closes on return, so the store under test later opens a finished file.
void makeDatabase(const std::string& path, const std::string& sql) {
  RawSqlite raw(path);
  raw.exec(sql);
}

// A database of several pages, cut after its first page, so the save table's pages are gone.
void makeTruncatedDatabase(const std::string& path) {
  {
    // The inner block closes the connection before the file is cut.
    RawSqlite raw(path);
    // The page size has to be set before the first table is created, as that fixes it for the
    // file.
    raw.exec("PRAGMA page_size = 1024; CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)");
    // 200 rows of over 100 bytes each come to more than 20000 bytes, many times the one page of
    // 1024 that is kept.
    for (int i = 0; i < 200; ++i) {
      raw.exec("INSERT INTO store VALUES ('key" + std::to_string(i) + "', '\"" + std::string(100, 'x') + "\"')");
    }
  }
  fs::resize_file(path, 1024);
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

// path is built from dir, so dir must stay declared first.
class SqliteDamagedFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  ScratchDir dir;
  std::string path = dir.file("save.db");
  RecordingLog log;
};

std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  // regex_match needs the whole name to fit, so companions ending in -wal or -shm and names with a
  // -2 suffix are not counted.
  const std::regex name(R"(save\.db\.damaged-\d{8}-\d{6})");
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return found;
}

TEST_P(SqliteDamagedFile, IsMovedAsideLoggedAndReplacedByAFreshStore) {
  GetParam().damage(path);
  const bool wasDirectory = fs::is_directory(path);
  // Read before the store opens, because opening moves the file away. A folder has no bytes to
  // compare.
  const std::string original = wasDirectory ? "" : readBytes(path);

  auto store = platform::SqliteStore::open(path, log);

  ASSERT_TRUE(store->keepsToFile());
  EXPECT_TRUE(store->all().empty());
  const auto aside = asideFiles(dir.path());
  // Must stop on any other count, since aside[0] is used below.
  ASSERT_EQ(aside.size(), 1u);
  if (!wasDirectory) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(readBytes(aside[0].string()) == original) << "the aside file is not the file as found";
  }
  EXPECT_TRUE(log.mentions("cannot be used"));
  EXPECT_TRUE(log.mentions(aside[0].string()));

  store->write("levelC1", Record{{"coin1", 25.0}});
  ASSERT_TRUE(store->flush());
  // Closes the store so that the next open reads from the file and not from memory.
  store.reset();
  RecordingLog secondLog;
  auto reopened = platform::SqliteStore::open(path, secondLog);
  EXPECT_EQ(reopened->read("levelC1"), (StoredValue{Record{{"coin1", 25.0}}}));
  EXPECT_TRUE(secondLog.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteDamagedFile,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const std::string& p) { writeBytes(p, std::string(5000, '\x5a') + "not a db"); }},
        DamageCase{"ShorterThanAHeader", [](const std::string& p) { writeBytes(p, "SQLite"); }},
        DamageCase{"DatabaseWithAForeignTable",
                   [](const std::string& p) { makeDatabase(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        DamageCase{"SaveTableWithOtherColumns",
                   [](const std::string& p) {
                     // The table name is right but there is one column too many, which is enough
                     // for the whole file to be set aside.
                     makeDatabase(p, "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT, extra)");
                   }},
        DamageCase{"TruncatedDatabase", makeTruncatedDatabase},
        DamageCase{"FolderInPlaceOfTheFile", [](const std::string& p) { fs::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteDamagedRows, OneBadRowIsCopiedAsideAndTheGoodRowsStay) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // Three rows are bad in different ways: NaN is not valid JSON, one value is NULL, and one key is
  // a blob, which SQLite accepts even in a TEXT PRIMARY KEY column. The last two rows are good.
  makeDatabase(path,
               "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT);"
               "INSERT INTO store VALUES ('levelC1', '{\"coin1\":NaN}'), ('levelSt1', NULL),"
               "  (x'6c6576656cff', '{}'), ('levelU1', '{\"score1\":45}'),"
               "  ('levelUnl1', '{\"unlock2\":2500}');");
  RecordingLog log;
  {
    auto store = platform::SqliteStore::open(path, log);
    ASSERT_TRUE(store->keepsToFile());
    // The file itself stays in place when only rows are bad.
    EXPECT_TRUE(asideFiles(dir.path()).empty());
    const std::vector<std::pair<std::string, StoredValue>> good = {{"levelU1", Record{{"score1", 45.0}}},
                                                                   {"levelUnl1", Record{{"unlock2", 2500.0}}}};
    EXPECT_EQ(store->all(), good);
    EXPECT_TRUE(log.mentions("row \"levelC1\" cannot be used (it is not JSON)"));
    EXPECT_TRUE(log.mentions("row \"levelSt1\" cannot be used (it holds no JSON text)"));
    EXPECT_TRUE(log.mentions("its key is not a text"));
    EXPECT_TRUE(log.mentions("it is copied to the table store_aside"));
    // Reuses the key of a bad row, to show that the new value goes to store while the old text
    // stays in store_aside.
    store->write("levelC1", Record{{"coin1", 0.0}});
    ASSERT_TRUE(store->flush());
  }
  RawSqlite raw(path);
  EXPECT_EQ(raw.text("SELECT value FROM store_aside WHERE key = 'levelC1'"), R"({"coin1":NaN})");
  // quote() turns NULL into the word NULL; text() alone would return an empty string for it.
  EXPECT_EQ(raw.text("SELECT quote(value) FROM store_aside WHERE key = 'levelSt1'"), "NULL");
  EXPECT_EQ(raw.text("SELECT hex(key) FROM store_aside WHERE typeof(key) = 'blob'"), "6C6576656CFF");
  // The two good rows and the rewritten levelC1; the other two bad rows are gone from this table.
  EXPECT_EQ(raw.text("SELECT count(*) FROM store"), "3");
  RecordingLog secondLog;
  auto reopened = platform::SqliteStore::open(path, secondLog);
  // With the bad rows moved out, a second open has nothing left to report.
  EXPECT_TRUE(secondLog.lines.empty()) << secondLog.lines.front();
  EXPECT_EQ(reopened->read("levelC1"), (StoredValue{Record{{"coin1", 0.0}}}));
}

TEST(SqliteDamagedRows, AFileOfNoBytesIsANewSave) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // SQLite takes a file of zero bytes for a new, empty database, so nothing is set aside or
  // logged.
  writeBytes(path, "");
  RecordingLog log;
  auto store = platform::SqliteStore::open(path, log);
  ASSERT_TRUE(store->keepsToFile());
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(asideFiles(dir.path()).empty());
  store->write("levelC1", Record{{"coin1", 25.0}});
  EXPECT_TRUE(store->flush());
}

TEST(SqliteDamagedCompanions, JournalAndSharedMemoryFilesMoveWithTheirDatabase) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  writeBytes(path, std::string(4096, '\x01'));
  // SQLite finds these companions by the database's name, so left behind they would sit beside the
  // new file as if they were its own.
  writeBytes(path + "-wal", "old journal");
  writeBytes(path + "-shm", "old shared memory");
  RecordingLog log;

  auto store = platform::SqliteStore::open(path, log);

  ASSERT_TRUE(store->keepsToFile());
  const auto aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0].string() + "-wal"), "old journal");
  EXPECT_EQ(readBytes(aside[0].string() + "-shm"), "old shared memory");
}

TEST(SqliteDamagedCompanions, ASecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // One fixed time is used for both moves, which forces the same stamp and so a clash of names.
  const auto now = std::chrono::system_clock::now();
  writeBytes(path, "first");
  const auto first = platform::moveAside(path, now);
  writeBytes(path, "second");
  const auto second = platform::moveAside(path, now);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, platform::damagedName(path, now));
  EXPECT_EQ(*second, *first + "-2");
  EXPECT_EQ(readBytes(*first), "first");
  EXPECT_EQ(readBytes(*second), "second");
  // Both files have been moved away, so nothing is left at path and no name is returned.
  EXPECT_FALSE(platform::moveAside(path, now).has_value());
}

TEST(SqliteDamagedCompanions, AsideNameCarriesTheLocalDateAndTime) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 23;
  local.tm_hour = 2;
  local.tm_min = 15;
  // -1 lets mktime work out whether daylight saving time applies.
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  // Hour 2 and minute 15 appear as 021500, because each part is padded to two digits.
  EXPECT_EQ(platform::damagedName("/x/save.db", when), "/x/save.db.damaged-20261223-021500");
}

}  // namespace
