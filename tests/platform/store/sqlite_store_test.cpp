/*
 * Checks the SQLite store against real files in a scratch folder. A write stays pending in memory,
 * where read already sees it, until a flush moves it to the file; closing the store makes one last
 * attempt. Tests of what was kept therefore close one store and read through a second. A separate
 * raw connection looks at the rows directly, or holds a lock in the part of another program. When
 * the file cannot be used, the store must go on from memory and leave what is on disk alone.
 */
#include "platform/store/sqlite/sqlite_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/store/raw_sqlite.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"

namespace {

using engine::NoValue;
using engine::Record;
using engine::StoredValue;
using testing_support::RawSqlite;
using testing_support::RecordingLog;
using testing_support::ScratchDir;

// No file exists at the start. Each call of open() makes a new store on the same path with the
// same log, so a second call finds what the first one left, and the log gathers the lines of both.
class SqliteStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<platform::SqliteStore> open() { return platform::SqliteStore::open(path, log); }

  ScratchDir dir;
  std::string path = dir.file("save.db");
  RecordingLog log;
};

TEST_F(SqliteStoreTest, EveryFormSurvivesAReopen) {
  // One record with a number, a text that looks like a number, and a field without a value; each
  // must come back as the same type.
  const Record options{{"sensNum", 60.0}, {"sound1", std::string("1")}, {"score11", NoValue{}}};
  {
    auto store = open();
    ASSERT_TRUE(store->keepsToFile());
    store->write("levelO1", options);
    store->write("levelC1", Record{{"coin1", 0.0}});
    store->write("levelT1", std::string("00:15.0"));
    store->write("levelT2", std::string("15000"));
    store->write("number", 0.5);
    EXPECT_TRUE(store->flush());
  }
  auto store = open();
  // The vector is compared in order, so all() must return the keys sorted: levelC1 comes first
  // although levelO1 was written before it.
  const std::vector<std::pair<std::string, StoredValue>> expected = {{"levelC1", Record{{"coin1", 0.0}}},
                                                                     {"levelO1", options},
                                                                     {"levelT1", std::string("00:15.0")},
                                                                     {"levelT2", std::string("15000")},
                                                                     {"number", 0.5}};
  EXPECT_EQ(store->all(), expected);
  EXPECT_TRUE(log.lines.empty());
}

// The quotes in the row are what keep the text "15000" apart from a number, while 25.0 is stored
// as 25 without a fraction.
TEST_F(SqliteStoreTest, RowsHoldTheJsonFormWithWholeNumbersAsIntegers) {
  auto store = open();
  store->write("levelC1", Record{{"coin1", 25.0}});
  store->write("levelT2", std::string("15000"));
  ASSERT_TRUE(store->flush());
  RawSqlite raw(path);
  EXPECT_EQ(raw.text("SELECT value FROM store WHERE key = 'levelC1'"), R"({"coin1":25})");
  EXPECT_EQ(raw.text("SELECT value FROM store WHERE key = 'levelT2'"), R"("15000")");
  // WAL mode is recorded in the database file, so a second connection sees it as well.
  EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, WritesReachTheFileOnlyWithAFlush) {
  auto store = open();
  store->write("levelC1", Record{{"coin1", 5.0}});
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 5.0}}}));
  EXPECT_EQ(store->pendingCount(), 1u);
  RawSqlite raw(path);
  // The table is already there after opening, so the count is 0 rather than an error, though the
  // store itself already reads 5.0.
  EXPECT_EQ(raw.text("SELECT count(*) FROM store"), "0");
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(raw.text("SELECT count(*) FROM store"), "1");
  EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(SqliteStoreTest, FailedFlushIsLoggedAndRetriedWholeByTheNextFlush) {
  auto store = open();
  store->write("levelC1", Record{{"coin1", 1.0}});
  ASSERT_TRUE(store->flush());

  RawSqlite other(path);
  // Takes the write lock without changing anything, so the store's flush cannot begin its own
  // write.
  other.exec("BEGIN IMMEDIATE");
  store->write("levelC1", Record{{"coin1", 26.0}});
  store->write("levelUnl1", Record{{"unlock2", 2500.0}});
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(log.mentions("Save flush failed"));
  // A failed flush must drop nothing: both keys still count as pending, and the third write below
  // joins them for the flush that succeeds.
  EXPECT_EQ(store->pendingCount(), 2u);
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 26.0}}}));
  store->write("levelSt1", Record{{"SF1", 1.0}});
  EXPECT_FALSE(store->flush());
  other.exec("COMMIT");

  EXPECT_TRUE(store->flush());
  EXPECT_EQ(store->pendingCount(), 0u);
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->read("levelC1"), (StoredValue{Record{{"coin1", 26.0}}}));
  EXPECT_EQ(reopened->read("levelUnl1"), (StoredValue{Record{{"unlock2", 2500.0}}}));
  EXPECT_EQ(reopened->read("levelSt1"), (StoredValue{Record{{"SF1", 1.0}}}));
}

TEST_F(SqliteStoreTest, ClosingTriesOnceMoreToKeepPendingWrites) {
  // The temporary store is destroyed at the end of this statement, so the value can reach the file
  // only through closing, without a call of flush.
  open()->write("levelC1", Record{{"coin1", 75.0}});
  EXPECT_EQ(open()->read("levelC1"), (StoredValue{Record{{"coin1", 75.0}}}));
}

TEST_F(SqliteStoreTest, RowsOfUnexpectedJsonTypesOpenAndReadConservatively) {
  // Opening and closing once creates the file and its table, which the raw INSERT needs.
  open().reset();
  {
    RawSqlite raw(path);
    raw.exec(R"(INSERT INTO store VALUES ('levelC1', '{"coin1": true, "x": [1]}'), ('flag', 'false'))");
  }
  auto store = open();
  // In the record true reads as 1 and the array as no value; the bare false below reads as 0. Such
  // rows are logged but not refused, so the rest of the save stays usable.
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 1.0}, {"x", NoValue{}}}}));
  EXPECT_EQ(store->read("flag"), StoredValue{0.0});
  EXPECT_TRUE(log.mentions("unexpected type"));
  EXPECT_FALSE(log.mentions("cannot be used"));
}

TEST_F(SqliteStoreTest, AStoreThatCannotMakeItsFileKeepsTheRunInMemory) {
  // A plain file stands where the path needs a folder, so the folder cannot be made. The store
  // must not remove the file to make room.
  testing_support::writeBytes(dir.file("blocker"), "a file where a folder should be");
  auto store = platform::SqliteStore::open(dir.file("blocker/save.db"), log);
  EXPECT_FALSE(store->keepsToFile());
  EXPECT_TRUE(log.mentions("kept in memory only"));
  store->write("levelC1", Record{{"coin1", 3.0}});
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 3.0}}}));
  EXPECT_EQ(testing_support::readBytes(dir.file("blocker")), "a file where a folder should be");
}

TEST_F(SqliteStoreTest, MissingFoldersOfThePathAreMade) {
  auto store = platform::SqliteStore::open(dir.file("a/b/save.db"), log);
  EXPECT_TRUE(store->keepsToFile());
  store->write("k", 1.0);
  EXPECT_TRUE(store->flush());
}

TEST_F(SqliteStoreTest, AFileHeldExclusivelyByAnotherProgramIsLeftAlone) {
  {
    auto store = open();
    store->write("levelC1", Record{{"coin1", 50.0}});
    ASSERT_TRUE(store->flush());
  }
  RawSqlite other(path);
  other.exec("PRAGMA locking_mode = EXCLUSIVE");
  other.exec("BEGIN EXCLUSIVE");
  other.exec("COMMIT");

  // The lock is never released during the test, so a short wait keeps the opening brief.
  auto store = platform::SqliteStore::open(path, log, {.openWait = std::chrono::milliseconds(20)});
  EXPECT_FALSE(store->keepsToFile());
  EXPECT_TRUE(log.mentions("progress of this run is kept in memory only"));
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 50.0}}})) << "the save is shown as it stands";
  EXPECT_EQ(store->notice().why, "Another program is holding the save file.");
  // Counting the entries makes sure that the loop really looked at something; over an empty folder
  // its checks would pass unseen.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
  EXPECT_EQ(other.text("SELECT value FROM store WHERE key = 'levelC1'"), R"({"coin1":50})");
}

TEST_F(SqliteStoreTest, APathThatNamesADeviceOrAPipeIsLeftAsItIs) {
  // Opening a pipe can block until the other end is opened, and a pipe cannot hold a database. The
  // store must leave it in place, neither replaced nor renamed, and run from memory.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  auto store = open();
  EXPECT_FALSE(store->keepsToFile());
  EXPECT_TRUE(log.mentions("left as it is"));
  EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
  store->write("levelC1", Record{{"coin1", 3.0}});
  EXPECT_EQ(store->read("levelC1"), (StoredValue{Record{{"coin1", 3.0}}}));
}

}  // namespace
