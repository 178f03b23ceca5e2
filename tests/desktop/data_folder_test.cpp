/*
 * Checks that platform::ignoreRelativeXdgDataHome leaves an absolute XDG_DATA_HOME as it was and
 * takes a relative or empty one out of the environment. Each case sets the variable, makes the
 * call and reads back what is left.
 */
#include "platform/desktop/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct XdgCase {
  const char* name;
  const char* value;
  // No value means the variable must be gone, not set to an empty string.
  std::optional<std::string> left;
};

class XdgDataHome : public ::testing::TestWithParam<XdgCase> {
 protected:
  // The environment belongs to the whole process, so a value left here would reach whatever runs
  // next.
  void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
};

TEST_P(XdgDataHome, OnlyAnAbsoluteFolderIsTaken) {
  ::setenv("XDG_DATA_HOME", GetParam().value, 1);
  platform::ignoreRelativeXdgDataHome();
  const char* left = std::getenv("XDG_DATA_HOME");
  EXPECT_EQ(left ? std::optional<std::string>(left) : std::nullopt, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Cases, XdgDataHome,
                         ::testing::Values(XdgCase{"Absolute", "/home/p/.data", "/home/p/.data"},
                                           XdgCase{"Relative", "data", std::nullopt},
                                           XdgCase{"DotRelative", "./share", std::nullopt},
                                           XdgCase{"Empty", "", std::nullopt}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
