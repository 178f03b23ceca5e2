#include "platform/desktop/instance_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"

namespace {

using platform::InstanceLock;

TEST(InstanceLock, OneGameAtATimePlaysOnASave) {
  testing_support::ScratchDir dir;
  const std::string save = dir.file("games/save.db");
  auto first = InstanceLock::take(save);
  ASSERT_NE(first.lock, nullptr) << first.why;
  EXPECT_EQ(std::filesystem::status(dir.file("games")).permissions(), std::filesystem::perms::owner_all);

  const auto second = InstanceLock::take(save);
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_TRUE(second.heldByAnother);
  EXPECT_NE(second.why.find("another Marksman is playing on " + save), std::string::npos) << second.why;
  EXPECT_NE(InstanceLock::take(dir.file("other.db")).lock, nullptr) << "another save is free";

  first.lock.reset();
  EXPECT_NE(InstanceLock::take(save).lock, nullptr);
}

// Where no lock file can be made, no other game can be holding one: saying "already running"
// would be false and keep the player out of the game.
TEST(InstanceLock, ALockThatCannotBeMadeIsNoOtherGame) {
  testing_support::ScratchDir dir;
  testing_support::writeBytes(dir.file("plain"), "a file, not a folder");
  const std::string save = dir.file("plain/save.db");
  testing_support::RecordingLog log;
  std::unique_ptr<InstanceLock> lock;
  EXPECT_TRUE(platform::claimSave(save, log, lock));
  EXPECT_EQ(lock, nullptr);
  EXPECT_TRUE(log.mentions("Playing without the one-game lock: cannot open " + save + ".lock"));
  EXPECT_FALSE(log.mentions("already running"));
}

}  // namespace
