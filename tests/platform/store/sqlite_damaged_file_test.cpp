/*
 * Opens saves that are foreign, damaged or partly unreadable and checks that no data is silently
 * lost or overwritten. A file that is no save stays untouched and the run keeps nothing; a damaged
 * save is moved aside and its readable rows go into a new one; bad rows in a usable save are
 * copied to the table store_aside while the good ones stay. Results are read from outside as bytes
 * or through raw SQLite, and a second open shows that a repair is not repeated. The last tests
 * call moveAside() and damagedName() directly.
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

// Creates the database, or alters one that is already there, and closes it on return, so the store
// opens a finished file.
void makeDatabase(const std::string& path, const std::string& sql) {
  RawSqlite raw(path);
  raw.exec(sql);
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  const std::regex name(R"(save\.db\.damaged-\d{8}-\d{6})");
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The whole name has to match, so companions ending in -wal and second copies ending in -2 are
    // not counted.
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return found;
}

// A file of someone else's stays exactly as it is, and the run tells the player why nothing is kept.
class SqliteStrangerFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  ScratchDir dir;
  std::string path = dir.file("save.db");
  RecordingLog log;
};

TEST_P(SqliteStrangerFile, IsLeftAsItIsAndTheRunSaysSo) {
  GetParam().damage(path);
  // A folder has no bytes to compare, so for that case only its still being a folder is checked.
  const bool wasDirectory = fs::is_directory(path);
  const std::string original = wasDirectory ? "" : readBytes(path);

  auto store = platform::SqliteStore::open(path, log);

  EXPECT_FALSE(store->keepsToFile());
  EXPECT_TRUE(store->all().empty());
  EXPECT_TRUE(asideFiles(dir.path()).empty());
  EXPECT_TRUE(log.mentions("holds no save of this game")) << log.lines.front();
  EXPECT_FALSE(store->notice().kept);
  EXPECT_EQ(store->notice().why, "The save's place holds a file that is not a Marksman save; it is left untouched.");
  // The write itself is taken, but neither flush() nor retry() may claim that it was kept.
  store->write("levelC1", Record{{"coin1", 25.0}});
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(store->retry());
  // Closing comes before the checks, so whatever the store does to the file or its companions on
  // closing is caught too.
  store.reset();
  EXPECT_EQ(fs::is_directory(path), wasDirectory);
  if (!wasDirectory) {
    // A plain comparison keeps a failure from printing the contents of both files.
    EXPECT_TRUE(readBytes(path) == original) << "the file was changed";
  }
  for (const char* companion : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(path + companion)) << companion;
}

// The cases run from bytes with no likeness to a database, through one that only begins like
// SQLite's header, to a valid database that lacks the save's table.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStrangerFile,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const std::string& p) { writeBytes(p, std::string(5000, '\x5a') + "not a db"); }},
        DamageCase{"ShorterThanAHeader", [](const std::string& p) { writeBytes(p, "SQLite"); }},
        DamageCase{"PlainText", [](const std::string& p) { writeBytes(p, "Chapter 1\nThe thesis begins here.\n"); }},
        DamageCase{"DatabaseOfAnotherProgram",
                   [](const std::string& p) { makeDatabase(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        DamageCase{"FolderInPlaceOfTheFile", [](const std::string& p) { fs::create_directory(p); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

constexpr int kSaveRecords = 54;

// A save as the game leaves it: 54 records, every one flushed, the journal folded back in.
void makeFullSave(const std::string& path) {
  RecordingLog quiet;
  auto store = platform::SqliteStore::open(path, quiet);
  for (int i = 0; i < kSaveRecords; ++i) {
    // The keys run from levelM0 to levelM53 and share one value, so a single comparison can check
    // every row that survives.
    store->write("levelM" + std::to_string(i), Record{{"medal1", std::string("gold")}, {"money1", 100.0}});
  }
  ASSERT_TRUE(store->flush());
}

void flipByte(const std::string& path, std::size_t offset) {
  std::string bytes = readBytes(path);
  ASSERT_LT(offset, bytes.size());
  // Exclusive or with 0xff inverts all eight bits, so the byte is certain to change: 0x0d becomes
  // 0xf2.
  bytes[offset] = static_cast<char>(bytes[offset] ^ 0xff);
  writeBytes(path, bytes);
}

std::size_t pageOf(const std::string& path, const std::string& name) {
  RawSqlite raw(path);
  // SQLite numbers pages from 1. An unknown name gives no row, and value() then throws.
  return std::stoul(raw.text("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").value());
}

struct SalvageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
  // How many of the save's records still read afterwards, at least.
  int kept;
};

class SqliteSalvage : public ::testing::TestWithParam<SalvageCase> {
 protected:
  ScratchDir dir;
  std::string path = dir.file("save.db");
  RecordingLog log;
};

TEST_P(SqliteSalvage, CarriesEveryRowThatReadsIntoANewSaveAndKeepsTheDamagedOneBeside) {
  makeFullSave(path);
  GetParam().damage(path);
  // Read after the damage is done, because the aside file must equal the file as the store found
  // it.
  const std::string original = readBytes(path);

  auto store = platform::SqliteStore::open(path, log);

  ASSERT_TRUE(store->keepsToFile());
  EXPECT_EQ(store->notice(), (engine::StoreNotice{.kept = true, .why = "", .repaired = true}));
  EXPECT_GE(static_cast<int>(store->all().size()), GetParam().kept);
  for (const auto& [key, value] : store->all()) {
    // A surviving row has to be whole; one salvaged with altered content fails here even if the
    // count is right.
    EXPECT_EQ(value, (StoredValue{Record{{"medal1", std::string("gold")}, {"money1", 100.0}}})) << key;
  }
  const auto aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readBytes(aside[0].string()) == original) << "the aside file is not the file as found";
  EXPECT_TRUE(log.mentions("cannot be used as it is"));
  EXPECT_TRUE(log.mentions(aside[0].string()));
  const auto kept = store->all();
  // The first store is closed before the second open, which then meets the file as the next run
  // would.
  store.reset();

  RecordingLog secondLog;
  auto reopened = platform::SqliteStore::open(path, secondLog);
  EXPECT_EQ(reopened->all(), kept);
  EXPECT_EQ(reopened->notice(), engine::StoreNotice{}) << "a repaired save is repaired once";
  EXPECT_TRUE(secondLog.lines.empty()) << secondLog.lines.front();
  RawSqlite raw(path);
  // Only rows are carried over: a trigger or view from the damaged file must not reach the new
  // save.
  EXPECT_EQ(raw.text("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), "0");
}

// The byte cases use offsets from 0. Byte 18 is in the 100-byte database header, so no record may
// be lost; 4104 and 8200 each lie 8 bytes into a page, the second and the third, and may cost one.
// Cutting the file to its first page may cost all the records, but a usable new save must still
// result.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteSalvage,
    ::testing::Values(
        SalvageCase{"KeyIndexZeroed",
                    [](const std::string& p) {
                      // SQLite gives this name to the index it makes for the table's text primary
                      // key. The rows themselves are in the table, so all 54 can still be read
                      // without it.
                      const std::size_t page = pageOf(p, "sqlite_autoindex_store_1");
                      std::string bytes = readBytes(p);
                      // Page n covers the bytes from (n - 1) * 4096 up to n * 4096, so page 3 is
                      // 8192 to 12287.
                      std::fill(bytes.begin() + static_cast<long>((page - 1) * 4096),
                                bytes.begin() + static_cast<long>(page * 4096), '\0');
                      writeBytes(p, bytes);
                    },
                    kSaveRecords},
        SalvageCase{"Byte8200Flipped", [](const std::string& p) { flipByte(p, 8200); }, kSaveRecords - 1},
        SalvageCase{"Byte4104Flipped", [](const std::string& p) { flipByte(p, 4104); }, kSaveRecords - 1},
        SalvageCase{"Byte18Flipped", [](const std::string& p) { flipByte(p, 18); }, kSaveRecords},
        SalvageCase{"TriggerThatEmptiesEveryWrite",
                    [](const std::string& p) {
                      // No row is harmed yet, but with this trigger in place the next insert would
                      // empty the table.
                      makeDatabase(p, "CREATE TRIGGER wipe AFTER INSERT ON store BEGIN DELETE FROM store; END");
                    },
                    kSaveRecords},
        SalvageCase{"ViewOfItsOwn", [](const std::string& p) { makeDatabase(p, "CREATE VIEW v AS SELECT 1"); },
                    kSaveRecords},
        SalvageCase{"SaveTableWithOtherColumns",
                    [](const std::string& p) { makeDatabase(p, "ALTER TABLE store ADD COLUMN extra"); }, kSaveRecords},
        SalvageCase{"TruncatedToItsFirstPage", [](const std::string& p) { fs::resize_file(p, 4096); }, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SqliteDamagedRows, OneBadRowIsCopiedAsideAndTheGoodRowsStay) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // Three rows are bad, by a value that is not JSON, a NULL value and a blob as key; levelU1 and
  // levelUnl1 are good.
  makeDatabase(path,
               "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT);"
               "INSERT INTO store VALUES ('levelC1', '{\"coin1\":NaN}'), ('levelSt1', NULL),"
               "  (x'6c6576656cff', '{}'), ('levelU1', '{\"score1\":45}'),"
               "  ('levelUnl1', '{\"unlock2\":2500}');");
  RecordingLog log;
  {
    auto store = platform::SqliteStore::open(path, log);
    ASSERT_TRUE(store->keepsToFile());
    // Bad rows alone do not condemn the file: it stays in place and is mended there.
    EXPECT_TRUE(asideFiles(dir.path()).empty());
    const std::vector<std::pair<std::string, StoredValue>> good = {{"levelU1", Record{{"score1", 45.0}}},
                                                                   {"levelUnl1", Record{{"unlock2", 2500.0}}}};
    EXPECT_EQ(store->all(), good);
    EXPECT_TRUE(log.mentions("row \"levelC1\" cannot be used whole (it is not JSON)"));
    EXPECT_TRUE(log.mentions("row \"levelSt1\" cannot be used whole (it holds no JSON text)"));
    EXPECT_TRUE(log.mentions("its key is not a text"));
    EXPECT_TRUE(log.mentions("it is copied to the table store_aside"));
    // Reuses the key of a bad row, to show that the new value and the copy set aside do not
    // disturb each other.
    store->write("levelC1", Record{{"coin1", 0.0}});
    ASSERT_TRUE(store->flush());
  }
  RawSqlite raw(path);
  EXPECT_EQ(raw.text("SELECT value FROM store_aside WHERE key = 'levelC1'"), R"({"coin1":NaN})");
  // RawSqlite::text() gives an empty string for NULL, so quote() is needed to tell the two apart.
  EXPECT_EQ(raw.text("SELECT quote(value) FROM store_aside WHERE key = 'levelSt1'"), "NULL");
  EXPECT_EQ(raw.text("SELECT hex(key) FROM store_aside WHERE typeof(key) = 'blob'"), "6C6576656CFF");
  // The two good rows and the new levelC1; the three bad ones are no longer in this table.
  EXPECT_EQ(raw.text("SELECT count(*) FROM store"), "3");
  RecordingLog secondLog;
  auto reopened = platform::SqliteStore::open(path, secondLog);
  EXPECT_TRUE(secondLog.lines.empty()) << secondLog.lines.front();
  EXPECT_EQ(reopened->read("levelC1"), (StoredValue{Record{{"coin1", 0.0}}}));
}

struct FieldCase {
  const char* name;
  // Placed between single quotes in the SQL below, so it must not contain one itself.
  const char* stored;
  Record kept;
};

class SqliteDamagedFields : public ::testing::TestWithParam<FieldCase> {};

// A record's good fields outlive a bad one, in this run and in the file for the next.
TEST_P(SqliteDamagedFields, KeepTheFieldsThatDecode) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  makeDatabase(path, std::string("CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT);") +
                         "INSERT INTO store VALUES ('levelSt1', '" + GetParam().stored + "')");
  RecordingLog log;
  // The store is a temporary and closes at the end of the statement, before the file is opened
  // again.
  EXPECT_EQ(platform::SqliteStore::open(path, log)->read("levelSt1"), StoredValue{GetParam().kept});
  EXPECT_TRUE(log.mentions("keeps the fields that decode"));
  RecordingLog secondLog;
  EXPECT_EQ(platform::SqliteStore::open(path, secondLog)->read("levelSt1"), StoredValue{GetParam().kept});
  // Silence on the second open shows that the reduced record was written back, not merely mended
  // in memory.
  EXPECT_TRUE(secondLog.lines.empty()) << secondLog.lines.front();
  RawSqlite raw(path);
  // The text set aside is the complete original, including the fields that still decode.
  EXPECT_EQ(raw.text("SELECT value FROM store_aside WHERE key = 'levelSt1'"), GetParam().stored);
}

// 1e400 is beyond a double, whose largest value is about 1.8e308. In MangledField reading goes on
// after the bad 7x, and the comma and brace inside the quoted text must not end that field. In
// CutShort, SM1 has no value and the closing brace is absent, yet SF1 is kept.
INSTANTIATE_TEST_SUITE_P(Cases, SqliteDamagedFields,
                         ::testing::Values(FieldCase{"NumberOutOfRange", R"({"SF1":1e400,"SM1":7})",
                                                     Record{{"SM1", 7.0}}},
                                           FieldCase{"MangledField", R"({"SF1":12,"SM1":7x,"SX":"a,}b"})",
                                                     Record{{"SF1", 12.0}, {"SX", std::string("a,}b")}}},
                                           FieldCase{"CutShort", R"({"SF1":12,"SM1":)", Record{{"SF1", 12.0}}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SqliteDamagedRows, AFileOfNoBytesIsANewSave) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // SaveLock leaves such an empty file when it creates a missing save, so this must pass as a
  // fresh start, with no report and no aside file.
  writeBytes(path, "");
  RecordingLog log;
  auto store = platform::SqliteStore::open(path, log);
  ASSERT_TRUE(store->keepsToFile());
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(asideFiles(dir.path()).empty());
  store->write("levelC1", Record{{"coin1", 25.0}});
  EXPECT_TRUE(store->flush());
}

// SQLite itself may fold in or drop a journal that does not belong to the pages it reads; what it
// leaves goes aside with the database, and never stays to be read into the new save.
TEST(SqliteDamagedCompanions, JournalAndSharedMemoryFilesMoveWithTheirDatabase) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // The explicit length 16 keeps the zero byte that ends SQLite's header text; without it the
  // string would stop there. With 4080 more bytes the file is 4096 long, recognisable as SQLite
  // but unusable.
  writeBytes(path, std::string("SQLite format 3\0", 16) + std::string(4080, '\x01'));
  writeBytes(path + "-wal", "old journal");
  writeBytes(path + "-shm", "old shared memory");
  RecordingLog log;

  auto store = platform::SqliteStore::open(path, log);

  ASSERT_TRUE(store->keepsToFile());
  const auto aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  // Only the old contents are ruled out, since the new save may have companions of its own while
  // it is open.
  EXPECT_NE(readBytes(path + "-wal"), "old journal");
  EXPECT_NE(readBytes(path + "-shm"), "old shared memory");
}

TEST(SqliteDamagedCompanions, MoveWithADamagedFileSqliteNeverOpened) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  writeBytes(path, "short");
  writeBytes(path + "-wal", "old journal");
  // Called directly, so SQLite never touches the journal and it must arrive unchanged under the
  // aside name plus -wal.
  const auto aside = platform::moveAside(path, std::chrono::system_clock::now());
  ASSERT_TRUE(aside);
  EXPECT_EQ(readBytes(*aside + "-wal"), "old journal");
  EXPECT_FALSE(fs::exists(path + "-wal"));
}

TEST(SqliteDamagedCompanions, ASecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // One time serves every call, so the names are bound to collide; separate clock readings could
  // fall in different seconds.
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
  // Both files have been moved, nothing is left at the path, and the answer is empty.
  EXPECT_FALSE(platform::moveAside(path, now).has_value());
}

TEST(SqliteDamagedCompanions, AsideNameCarriesTheLocalDateAndTime) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December. With tm_isdst at -1, mktime
  // works out daylight saving itself. The time is local both ways, so the expected name does not
  // depend on the machine's time zone; the seconds stay 0 from the initialisation.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 23;
  local.tm_hour = 2;
  local.tm_min = 15;
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  EXPECT_EQ(platform::damagedName("/x/save.db", when), "/x/save.db.damaged-20261223-021500");
}

}  // namespace
