/*
 * Queues ad events on the headless ad service, has them delivered, and checks the purse, the video
 * button and the calls that the game makes back. Events take effect at deliver(), so the tests
 * queue first, deliver next and assert last. The recorded calls are shared by a whole test and
 * takeCalls() empties them, which is why a list is often drained just before the step under test.
 */
#include <algorithm>
#include <cmath>

#include "game/stage_fixture.h"

namespace {

using ::testing::ElementsAre;
using testing_support::StageFixture;

class Advertising : public StageFixture {
 protected:
  void SetUp() override {
    // Reaching the menu may itself record ad calls; draining them lets a test compare the whole
    // list with ElementsAre.
    reachMainMenu();
    headless.ads()->takeCalls();
  }
};

TEST_F(Advertising, ARewardOfCoinsPaysAtOnceAndAnyOtherTypeIsIgnored) {
  tap("stage1");
  headless.ads()->reward("gems", 500);
  headless.deliver();
  EXPECT_EQ(stored("levelC1", "coin1"), 0);
  headless.ads()->reward("coins", 50);
  headless.deliver();
  EXPECT_EQ(stored("levelC1", "coin1"), 50);
  // Reads the back end's store directly, so a payout held just in memory would fail here.
  EXPECT_EQ(std::get<double>(std::get<engine::Record>(headless.store().read("levelC1")).at("coin1")), 50);
  EXPECT_EQ(text("money_txt"), "50");
}

TEST_F(Advertising, OnlyAWholeRewardFromOneToTheCeilingIsPaid) {
  // 5001 is one over the ceiling, 0.5 is not whole and NaN fails ordinary comparisons. The purse
  // carries over between rounds, so it must still be 0 after all six.
  for (const double amount : {-5000.0, 0.0, 0.5, 1e308, 5001.0, std::nan("")}) {
    headless.ads()->reward("coins", amount);
    headless.deliver();
    EXPECT_EQ(stored("levelC1", "coin1"), 0) << amount;
  }
  EXPECT_TRUE(std::ranges::any_of(headless.log().takeLines(), [](const std::string& line) {
    return line.find("Reward of -5000 coins ignored") != std::string::npos;
  }));
  headless.ads()->reward("coins", 5000);
  // Two rewards wait for one delivery and both pay: 5000 + 1 = 5001. The ceiling therefore limits
  // a single reward, not the purse.
  headless.ads()->reward("coins", 1);
  headless.deliver();
  EXPECT_EQ(stored("levelC1", "coin1"), 5001);
}

TEST_F(Advertising, TheButtonLightsOnAVideoAndATapOnItShowsTheVideoEvenWhenInvisible) {
  EXPECT_EQ(object("rew1").alpha, 0);
  // No video has arrived yet, so the tap asks whether one is ready and shows nothing.
  tap("rew1");
  EXPECT_THAT(headless.ads()->takeCalls(), ElementsAre("rewardedVideoReady"));
  headless.ads()->receive("rewarded");
  headless.deliver();
  EXPECT_EQ(object("rew1").alpha, 1);
  // Back on the main menu the button turns invisible while the video still waits.
  tap("stage1");
  tap("menu1a");
  EXPECT_EQ(object("rew1").alpha, 0);
  headless.ads()->takeCalls();
  tap("rew1");
  EXPECT_THAT(headless.ads()->takeCalls(), ElementsAre("rewardedVideoReady", "showRewardedVideo"));
  headless.ads()->started();
  headless.deliver();
  EXPECT_EQ(object("rew1").alpha, 0);
  headless.ads()->closed();
  headless.deliver();
  EXPECT_THAT(headless.ads()->takeCalls(), ElementsAre("loadRewardedVideo marksman-startup"));
}

TEST_F(Advertising, NoPanelCanBeTappedThroughToTheVideoButton) {
  unlockEverything();
  headless.ads()->receive("rewarded");
  headless.deliver();
  struct Case {
    const char* screen;
    const char* opener;
    const char* panel;
    const char* closer;
  };
  for (const Case& c :
       {Case{"gmenu", "opti1", "menu99", "menu99/close1"}, Case{"gmenu", "profile1a", "profile1b", "profile1b"},
        Case{"kateg1", "info1", "info1a", "info1a"}, Case{"kateg5", "info1b", "info1ab", "info1ab"}}) {
    SCOPED_TRACE(c.panel);
    if (std::string(c.screen) == "gmenu") {
      game().moveTo("gmenu");
    } else {
      reachStageSelect(1);
      if (std::string(c.screen) == "kateg5") game().moveTo("kateg5");
    }
    ASSERT_EQ(screen(), c.screen);
    tap(c.opener);
    // Without this overlap the tap below would miss the panel, and the case would pass without
    // proving anything.
    ASSERT_TRUE(engine::screenBounds(object(c.panel)).overlaps(engine::screenBounds(object("rew1"))));
    headless.ads()->takeCalls();
    tap("rew1");
    EXPECT_THAT(headless.ads()->takeCalls(), ::testing::Not(::testing::Contains("showRewardedVideo")));
    const auto& kids = headless.root().children();
    const auto at = [&](const char* name) {
      return std::find_if(kids.begin(), kids.end(), [&](const auto& n) { return n->name == name; });
    };
    // Children draw in list order, so a smaller index lies underneath.
    EXPECT_LT(at("rew1"), at(c.panel)) << "the button draws under the panel";
    tap(c.closer);
  }
}

TEST_F(Advertising, LeavingAStageAsksForTheWaitingInterstitial) {
  unlockEverything();
  reachStageSelect(1);
  tap("start1");
  headless.ads()->takeCalls();
  tap("menu1");
  tap("menu99/Mmenu1");
  EXPECT_THAT(headless.ads()->takeCalls(), ElementsAre("showInterstitial"));
  EXPECT_EQ(screen(), "kateg1");
}

}  // namespace
