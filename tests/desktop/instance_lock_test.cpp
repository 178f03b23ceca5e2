#include "platform/desktop/instance_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/scratch_dir.h"

namespace {

TEST(InstanceLock, OneGameAtATimePlaysOnASave) {
  testing_support::ScratchDir dir;
  const std::string save = dir.file("games/save.db");
  std::string why;
  auto first = platform::InstanceLock::take(save, why);
  ASSERT_NE(first, nullptr) << why;
  EXPECT_EQ(std::filesystem::status(dir.file("games")).permissions(), std::filesystem::perms::owner_all);

  EXPECT_EQ(platform::InstanceLock::take(save, why), nullptr);
  EXPECT_NE(why.find("another Marksman is playing on " + save), std::string::npos) << why;
  EXPECT_NE(platform::InstanceLock::take(dir.file("other.db"), why), nullptr) << "another save is free";

  first.reset();
  EXPECT_NE(platform::InstanceLock::take(save, why), nullptr) << why;
}

}  // namespace
