#include "platform/desktop/instance_lock.h"

#include <gtest/gtest.h>

#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"

namespace {

// Where no lock can be taken, no other game can be holding one: saying "already running"
// would be false and keep the player out of the game.
TEST(ClaimSave, ALockThatCannotBeTakenIsNoOtherGame) {
  testing_support::ScratchDir dir;
  testing_support::writeBytes(dir.file("plain"), "a file, not a folder");
  const std::string save = dir.file("plain/save.db");
  testing_support::RecordingLog log;
  std::unique_ptr<platform::SaveLock> lock;
  EXPECT_TRUE(platform::claimSave(save, log, lock));
  EXPECT_EQ(lock, nullptr);
  EXPECT_TRUE(log.mentions("Playing without the one-game lock: cannot open " + save));
  EXPECT_FALSE(log.mentions("already running"));
}

}  // namespace
