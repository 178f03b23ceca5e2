// Faults of the disk, of permissions and of other programs are no damage: the save stays where
// it is, the run goes on from memory, and the writes wait for the next flush.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/store/raw_sqlite.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/sqlite_store.h"
#include "platform/store/watched_vfs.h"

namespace {

namespace fs = std::filesystem;
using engine::Record;
using engine::StoredValue;
using testing_support::RawSqlite;
using testing_support::readBytes;
using testing_support::RecordingLog;
using testing_support::ScratchDir;
using testing_support::WatchedVfs;

// SetUp saves this value. The tests expect it back when a later run could not write to the file.
const StoredValue kCoins{Record{{"coin1", 340.0}}};

// Every test here starts with a save already on disk, holding one record, and with no store open
// on it.
class SqliteFaults : public ::testing::Test {
 protected:
  // Returning closes the store, so the file is complete and unlocked before a test adds its fault.
  // The separate quiet log keeps this run's lines out of log, and it is declared first because
  // closing a store can still log.
  void SetUp() override {
    RecordingLog quiet;
    auto store = platform::SqliteStore::open(path, quiet);
    store->write("levelC1", kCoins);
    ASSERT_TRUE(store->flush());
  }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Opens the save afresh, without the fault, and expects the value from SetUp. A new log is used
  // so that a single line about a repair or a fault fails the check.
  void expectSaveKeptWhole() {
    RecordingLog later;
    auto store = platform::SqliteStore::open(path, later);
    EXPECT_TRUE(store->keepsToFile());
    EXPECT_EQ(store->read("levelC1"), kCoins);
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(later.lines.empty()) << later.lines.front();
  }

  ScratchDir dir;
  // Members are initialised in order of declaration, so dir must stay above path.
  std::string path = dir.file("save.db");
  RecordingLog log;
};

// The four numbers are SQLite result codes to be returned by one kind of file operation each; 0
// leaves that kind working.
struct StartFault {
  const char* name;
  int writes;
  int opens;
  // Unlike opens, this leaves the save readable: SQLITE_CANTOPEN here still shows the coins, while
  // the same code in opens shows nothing.
  int writableOpens;
  int sharedMemory;
  // The save can still be read, so the run shows its progress.
  bool shown;
  // The exact text expected in notice().why.
  const char* words;
};

class SqliteStartFault : public SqliteFaults, public ::testing::WithParamInterface<StartFault> {};

// Runs in three stages: open and write under the fault, lift the fault on the same open store and
// retry, then reopen to see what the file holds. In between, the file must stay the same byte for
// byte.
TEST_P(SqliteStartFault, ShowsWhatCanBeReadTellsWhyAndKeepsTheRunOnceTheFaultEnds) {
  const std::string before = readBytes(path);
  const StoredValue shownCoins = GetParam().shown ? kCoins : StoredValue{};
  const StoredValue runCoins{Record{{"coin1", 390.0}}};
  {
    // The faults must be set before the store opens, as the test is about starting under them.
    // Declared before the store, vfs also outlives it.
    WatchedVfs vfs(dir.path().string());
    vfs.failWrites(GetParam().writes);
    vfs.failOpens(GetParam().opens);
    vfs.failWritableOpens(GetParam().writableOpens);
    vfs.failSharedMemory(GetParam().sharedMemory);
    auto store = platform::SqliteStore::open(path, log);
    EXPECT_FALSE(store->keepsToFile());
    EXPECT_EQ(store->read("levelC1"), shownCoins);
    EXPECT_TRUE(log.mentions("cannot be written just now")) << log.lines.front();
    EXPECT_FALSE(log.mentions("damaged"));
    const engine::StoreNotice notice = store->notice();
    EXPECT_FALSE(notice.kept);
    EXPECT_EQ(notice.why, GetParam().words);
    EXPECT_FALSE(notice.repaired);

    // The write is accepted although nothing can reach the disk. The value 390 now waits in
    // memory, and neither flush nor retry may claim it was kept.
    store->write("levelC1", runCoins);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->retry()) << "the fault still stands";
    EXPECT_TRUE(readBytes(path) == before) << "the save was changed";

    vfs.failWrites(0);
    vfs.failOpens(0);
    vfs.failWritableOpens(0);
    vfs.failSharedMemory(0);
    // A run that could not read the save began from nothing, and must not write over it.
    EXPECT_EQ(store->retry(), GetParam().shown);
    EXPECT_EQ(store->notice().kept, GetParam().shown);
  }
  // A store that took the fault for damage could set the save aside under another name, so the
  // folder is searched for such a file too.
  for (const auto& name : files()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
  RecordingLog later;
  // For FullDisk the retry carried the run's 390 into the file. For NoPermission the file still
  // holds 340, even though the store was closed with 390 unwritten.
  EXPECT_EQ(platform::SqliteStore::open(path, later)->read("levelC1"), GetParam().shown ? runCoins : kCoins);
}

// FullDisk and WriteError share one message. ReadOnlyDisk also fails shared memory, which SQLite
// normally needs to read a WAL database, and the save must be shown even so.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStartFault,
    ::testing::Values(
        StartFault{"FullDisk", SQLITE_FULL, 0, 0, 0, true, "The disk is full."},
        StartFault{"WriteError", SQLITE_IOERR_WRITE, 0, 0, 0, true, "The disk is full."},
        StartFault{
            "UnwritableFile", 0, 0, SQLITE_CANTOPEN, 0, true,
            "The save file cannot be opened for writing: no permission, a read-only disk, or something in the way."},
        StartFault{
            "ReadOnlyDisk", 0, 0, SQLITE_CANTOPEN, SQLITE_CANTOPEN, true,
            "The save file cannot be opened for writing: no permission, a read-only disk, or something in the way."},
        StartFault{"NoPermission", 0, SQLITE_PERM, 0, 0, false,
                   "The save cannot be written: no permission, or a read-only disk."},
        StartFault{
            "UnreadableFile", 0, SQLITE_CANTOPEN, 0, 0, false,
            "The save file cannot be opened for writing: no permission, a read-only disk, or something in the way."},
        StartFault{"ReadOnly", 0, SQLITE_READONLY, 0, 0, false,
                   "The save cannot be written: no permission, or a read-only disk."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// SQLite cannot open a WAL save whose journal name is taken by a folder; the save itself reads.
TEST_F(SqliteFaults, AJournalThatIsAFolderStillShowsTheSave) {
  // SQLite removes the -wal file when the last connection closes, so after SetUp the name is free
  // for a folder.
  fs::create_directory(path + "-wal");
  auto store = platform::SqliteStore::open(path, log);
  EXPECT_FALSE(store->keepsToFile());
  EXPECT_EQ(store->read("levelC1"), kCoins);
  EXPECT_FALSE(store->notice().kept);
  fs::remove(path + "-wal");
  store->write("levelC1", Record{{"coin1", 341.0}});
  // Retry must bring the same store object back to the file; it is not reopened after the folder
  // is gone.
  EXPECT_TRUE(store->retry());
  store.reset();
  RecordingLog later;
  EXPECT_EQ(platform::SqliteStore::open(path, later)->read("levelC1"), (StoredValue{Record{{"coin1", 341.0}}}));
}

TEST_F(SqliteFaults, AFullDiskMidRunKeepsTheWritesForTheFlushAfterIt) {
  WatchedVfs vfs(dir.path().string());
  auto store = platform::SqliteStore::open(path, log);
  ASSERT_TRUE(store->keepsToFile());
  vfs.failWrites(SQLITE_FULL);
  store->write("levelSt1", Record{{"SF1", 1.0}});
  EXPECT_FALSE(store->flush());
  // Compares the whole notice, so repaired must still hold its default.
  EXPECT_EQ(store->notice(), (engine::StoreNotice{.kept = false, .why = "The disk is full."}));
  // Replaces the pending 1.0 for the same key; the retry below must write 2.0.
  store->write("levelSt1", Record{{"SF1", 2.0}});
  EXPECT_FALSE(store->flush());
  // Two flushes have failed by now, but only the first may log, or a long fault would fill the
  // log. Comparing find with 0 counts just the lines that begin with these words.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) { return l.find("Save flush failed") == 0; }),
            1);
  vfs.failWrites(0);
  EXPECT_TRUE(store->retry());
  EXPECT_TRUE(store->notice().kept);
  EXPECT_TRUE(log.mentions("works again"));
  store.reset();
  RecordingLog later;
  auto reopened = platform::SqliteStore::open(path, later);
  EXPECT_EQ(reopened->read("levelSt1"), (StoredValue{Record{{"SF1", 2.0}}}));
  EXPECT_EQ(reopened->read("levelC1"), kCoins);
}

TEST_F(SqliteFaults, ClosingWaitsForALockThatEndsWithinTheBound) {
  // Held by pointer so that this connection can be closed before the save is opened again.
  auto other = std::make_unique<RawSqlite>(path);
  other->exec("BEGIN IMMEDIATE");
  {
    // The 20 seconds are an upper limit, not a pause: closing should end soon after the lock goes,
    // at about 50 milliseconds.
    auto store = platform::SqliteStore::open(path, log, {.closeWait = std::chrono::seconds(20)});
    store->write("levelC1", Record{{"coin1", 365.0}});
    EXPECT_FALSE(store->flush());
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      other->exec("COMMIT");
    });
    // Closing starts while the lock is most likely still held, and the thread commits during the
    // wait. The join comes after it, since joining first would free the lock before closing began.
    store.reset();
    release.join();
  }
  EXPECT_FALSE(log.mentions("could not be kept"));
  other.reset();
  RecordingLog later;
  EXPECT_EQ(platform::SqliteStore::open(path, later)->read("levelC1"), (StoredValue{Record{{"coin1", 365.0}}}));
}

TEST_F(SqliteFaults, ClosingGivesUpOnALockHeldPastTheBoundAndSaysSo) {
  RawSqlite other(path);
  other.exec("BEGIN IMMEDIATE");
  // The lock outlasts these 30 milliseconds, because the COMMIT comes only after the store is
  // closed.
  auto store = platform::SqliteStore::open(path, log, {.closeWait = std::chrono::milliseconds(30)});
  store->write("levelC1", Record{{"coin1", 365.0}});
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(store->notice().why, "Another program is holding the save file.");
  store.reset();
  EXPECT_TRUE(log.mentions("Closing the save with 1 writes that could not be kept"));
  // Ends the lock so that the check can open the save for writing. It must find 340, as the 365
  // was given up.
  other.exec("COMMIT");
  expectSaveKeptWhole();
}

TEST(SqliteFolders, AreMadeForThePlayerAloneWhateverTheUmask) {
  ScratchDir dir;
  RecordingLog log;
  // With a umask of 0 the system takes no permission bits away, so the modes checked below must
  // come from the store itself. The umask belongs to the whole process, so it is put back once the
  // files exist.
  const mode_t previous = umask(0);
  auto store = platform::SqliteStore::open(dir.file("a/b/save.db"), log);
  ASSERT_TRUE(store->keepsToFile());
  store->write("levelC1", kCoins);
  ASSERT_TRUE(store->flush());
  umask(previous);
  for (const char* folder : {"a", "a/b"}) {
    EXPECT_EQ(fs::status(dir.file(folder)).permissions(), fs::perms::owner_all) << folder;
  }
  // The store is still open here on purpose: SQLite deletes the -wal and -shm files when the last
  // connection closes.
  for (const char* file : {"a/b/save.db", "a/b/save.db-wal", "a/b/save.db-shm"}) {
    EXPECT_EQ(fs::status(dir.file(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

}  // namespace
