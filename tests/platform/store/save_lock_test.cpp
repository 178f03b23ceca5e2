// One game per save file: the lock is the file's own, whatever path leads to it.

#include "platform/store/sqlite/save_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/store/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveLock;
using testing_support::ScratchDir;

struct SecondPath {
  const char* name;
  // Another way to name dir/save.db, made by the case.
  std::function<std::string(const ScratchDir& dir)> make;
};

class SaveLockPaths : public ::testing::TestWithParam<SecondPath> {};

TEST_P(SaveLockPaths, ASecondGameOnTheSameFileIsKeptOut) {
  ScratchDir dir;
  const std::string save = dir.file("save.db");
  auto first = SaveLock::take(save);
  ASSERT_NE(first.lock, nullptr) << first.why;
  // Made only now, because a hard link needs an existing file and take() has just created save.db.
  const std::string other = GetParam().make(dir);

  // Both attempts come from one process, so the lock must also conflict within a process. POSIX
  // record locks set with fcntl would not, as they belong to the process as a whole.
  const auto second = SaveLock::take(other);
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_TRUE(second.heldByAnother) << second.why;
  // The message names the path this attempt was given, for example link.db, and not the one the
  // holder used.
  EXPECT_NE(second.why.find("another Marksman is playing on " + other), std::string::npos) << second.why;

  first.lock.reset();
  EXPECT_NE(SaveLock::take(other).lock, nullptr) << "the lock goes with the game that held it";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveLockPaths,
                         ::testing::Values(SecondPath{"SamePath",
                                                      [](const ScratchDir& d) { return d.file("save.db"); }},
                                           SecondPath{"Symlink",
                                                      [](const ScratchDir& d) {
                                                        fs::create_symlink(d.file("save.db"), d.file("link.db"));
                                                        return d.file("link.db");
                                                      }},
                                           SecondPath{"HardLink",
                                                      [](const ScratchDir& d) {
                                                        // A hard link is an equal second name for the file.
                                                        // Resolving paths would not show that the two are
                                                        // the same; only the file's identity does.
                                                        fs::create_hard_link(d.file("save.db"), d.file("hard.db"));
                                                        return d.file("hard.db");
                                                      }},
                                           SecondPath{"RoundAbout",
                                                      [](const ScratchDir& d) {
                                                        // The folder has to exist, or the system could not
                                                        // resolve sub/../save.db.
                                                        fs::create_directory(d.file("sub"));
                                                        return d.file("sub/../save.db");
                                                      }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SaveLock, WorksForTheLongestNameAFolderAllows) {
  ScratchDir dir;
  // A file name may commonly be 255 bytes long. At 251 a suffix of more than four characters no
  // longer fits, and at 255 none does, so a lock file named after the save would fail here.
  for (const std::size_t length : {251u, 255u}) {
    const std::string save = dir.file(std::string(length, 'n'));
    auto first = SaveLock::take(save);
    ASSERT_NE(first.lock, nullptr) << length << ": " << first.why;
    EXPECT_TRUE(SaveLock::take(save).heldByAnother) << length;
  }
}

TEST(SaveLock, MakesAMissingSaveForThePlayerAloneAndItsFolders) {
  ScratchDir dir;
  // With the mask cleared, the modes seen below are those the lock asked for, not ones trimmed by
  // the environment. It is restored before the first assertion, which could leave the test early.
  const mode_t previous = umask(0);
  auto attempt = SaveLock::take(dir.file("games/save.db"));
  umask(previous);
  ASSERT_NE(attempt.lock, nullptr) << attempt.why;
  EXPECT_EQ(fs::status(dir.file("games")).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir.file("games/save.db")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::file_size(dir.file("games/save.db")), 0u);
}

// A pipe in the save's place would block an open for reading until a writer came, forever.
TEST(SaveLock, APipeOrAFolderInTheSavesPlaceIsNoLockAndNoWait) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo.db").c_str(), 0600), 0);
  fs::create_directory(dir.file("folder.db"));
  for (const char* name : {"fifo.db", "folder.db"}) {
    const auto attempt = SaveLock::take(dir.file(name));
    EXPECT_EQ(attempt.lock, nullptr) << name;
    // The caller can tell this failure from a second game, which sets heldByAnother.
    EXPECT_FALSE(attempt.heldByAnother) << name;
  }
}

TEST(SaveLock, FollowsASaveMadeAnewInTheSamePlace) {
  ScratchDir dir;
  const std::string save = dir.file("save.db");
  auto first = SaveLock::take(save);
  ASSERT_NE(first.lock, nullptr);
  // Renaming keeps the same file, so the lock goes along to aside.db, and the save's path then
  // gets a new, unlocked file.
  fs::rename(save, dir.file("aside.db"));
  testing_support::writeBytes(save, "");
  // This lock is a temporary and is released at the end of the statement; if it were kept,
  // follow() would find the new file taken.
  EXPECT_NE(SaveLock::take(save).lock, nullptr) << "the new file is not locked yet";
  ASSERT_TRUE(first.lock->follow(save));
  EXPECT_TRUE(SaveLock::take(save).heldByAnother);
}

}  // namespace
