// A lock overlay stays on screen, taking taps, for the length of its unlock animation: a second
// tap in that time must find the lock bought and charge nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_driver.h"

namespace {

struct LockCase {
  const char* overlay;
  double price;
  // The runner's lines from the intro to the screen that shows the lock.
  std::vector<std::string> reach;
};

class SecondUnlockTap : public ::testing::TestWithParam<LockCase>, protected testing_support::SimDriver {
 protected:
  double coins() { return ask("store")["levelC1"]["coin1"].get<double>(); }
};

TEST_P(SecondUnlockTap, ChargesNothingAndPlaysNothing) {
  const LockCase& c = GetParam();
  run("tap play1");
  for (const std::string& line : c.reach) run(line);
  run("ad reward coins " + std::to_string(static_cast<int>(2 * c.price)));
  const double purse = coins();
  ask("state");

  run(std::string("tap ") + c.overlay);
  EXPECT_EQ(coins(), purse - c.price);
  EXPECT_EQ(ask("state")["sounds"], platform::Json::array({"Unlock1"}));
  run("tick 5");
  const platform::Json animation = ask(std::string("get ") + c.overlay);

  run(std::string("tap ") + c.overlay);
  EXPECT_EQ(coins(), purse - c.price) << "one price per unlock";
  EXPECT_EQ(ask("state")["sounds"], platform::Json::array());
  EXPECT_EQ(ask(std::string("get ") + c.overlay)["frame"], animation["frame"]) << "no second animation";
  run("tick 30");
  EXPECT_EQ(ask(std::string("get ") + c.overlay)["y"], 2500) << "the first animation carries the lock off";
}

// Category 4 comes first for the bonus lock: its plain cover leaves on the next main menu.
const std::vector<std::string> kCategoryMenu{"tap stage1"};
const std::vector<std::string> kBonusMenu{"ad reward coins 1200", "tap stage1", "tap unlock4", "tick 120",
                                          "tap menu1a"};

INSTANTIATE_TEST_SUITE_P(AllFour, SecondUnlockTap,
                         ::testing::Values(LockCase{"unlock2", 300, kCategoryMenu},
                                           LockCase{"unlock3", 700, kCategoryMenu},
                                           LockCase{"unlock4", 1200, kCategoryMenu},
                                           LockCase{"unlock1C", 1800, kBonusMenu}),
                         [](const auto& testCase) { return std::string(testCase.param.overlay); });

}  // namespace
