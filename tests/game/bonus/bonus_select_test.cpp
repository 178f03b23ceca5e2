/*
 * Checks what the bonus range screen shows from the store: best times, hits, medals and info
 * panels, and that each stage opens and leads back. The fixture starts every test on that screen
 * with the range already bought. Stored values are read by the screen's entry script, so a test
 * writes them first and then leaves and comes back before looking.
 */
#include <string>

#include "game/bonus/bonus_fixture.h"

namespace {

using ::testing::ElementsAre;
using testing_support::BonusFixture;

class BonusSelect : public BonusFixture {
 protected:
  // Back to the main menu and in again, so the entry script reads the store afresh.
  void reenter() {
    tap("menu1a");
    ASSERT_EQ(screen(), "gmenu");
    tap("bonus1");
    ASSERT_EQ(screen(), "kateg5");
  }
};

TEST_F(BonusSelect, WithoutBestTimesShowsThePlaceholdersAndNoMedal) {
  for (const char* t : {"timer_txt2", "timer_txt3", "timer_txt4"}) EXPECT_EQ(text(t), "00.00.0") << t;
  for (const char* t : {"timer_numb2", "timer_numb3", "timer_numb4"}) EXPECT_EQ(text(t), "0") << t;
  EXPECT_EQ(text("score_txt2e"), "0 hits");
  for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(litMedal("start" + std::to_string(stage)), 0);
  EXPECT_THAT(tickList(), ElementsAre("UGscore1", "Strelica1"));
}

TEST_F(BonusSelect, EveryStageOpensFromTheStart) {
  for (int stage = 1; stage <= 4; ++stage) {
    enterStage(stage);
    tap("menu1");
    tap("menu99/Mmenu1");
    ASSERT_EQ(screen(), "kateg5");
    // The exact list is compared after every round trip, so a handler added again by a visit would
    // fail the next check.
    EXPECT_TRUE(find("menu99/close1")->handlers(engine::EventKind::Click).names() ==
                std::vector<std::string>{"c1Click"});
  }
}

// A stored time and the medal it must light, numbered as litMedal does. That helper gives -1 when
// several are lit, which matches no row.
struct StoredMedal {
  const char* key;
  const char* ms;
  const char* button;
  int lit;
};

class BonusSelectMedals : public BonusSelect, public ::testing::WithParamInterface<StoredMedal> {};

TEST_P(BonusSelectMedals, LightTheMedalOfTheStoredTime) {
  const StoredMedal& c = GetParam();
  storeText(c.key, c.ms);
  reenter();
  EXPECT_EQ(litMedal(c.button), c.lit);
}

// For levelT2, 11000 is gold, 12100 silver and 20000 bronze, while 11500 and 20100 light nothing;
// text that is no number lights nothing either. Key and value form the test name, so each pair
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edges, BonusSelectMedals,
    ::testing::Values(StoredMedal{"levelT2", "11000", "start1", 3}, StoredMedal{"levelT2", "11500", "start1", 0},
                      StoredMedal{"levelT2", "12100", "start1", 2}, StoredMedal{"levelT2", "20000", "start1", 1},
                      StoredMedal{"levelT2", "20100", "start1", 0}, StoredMedal{"levelT2b", "9100", "start3", 2},
                      StoredMedal{"levelT2b", "15000", "start3", 1}, StoredMedal{"levelT2c", "8000", "start4", 3},
                      StoredMedal{"levelT2c", "15100", "start4", 0}, StoredMedal{"levelT2c", "soon", "start4", 0}),
    [](const auto& testCase) { return std::string(testCase.param.key) + "Holds" + testCase.param.ms; });

TEST_F(BonusSelect, ShowsStoredTimesAndTheHitsStageFromItsRecords) {
  // The shown time and the milliseconds come from separate keys, and the medal follows the
  // milliseconds: 10400 is silver.
  storeText("levelT1b", "00:10.4");
  storeText("levelT2b", "10400");
  // The hits stage reads named records instead: the score, stored as 7.0, shows without a
  // fraction, and its medal is stored by name.
  game().save().replace("levelU5", {{"score2e", 7.0}});
  game().save().replace("levelMe2", {{"medal1", std::string("gold")}});
  reenter();
  EXPECT_EQ(text("timer_txt3"), "00:10.4");
  EXPECT_EQ(text("timer_numb3"), "10400");
  EXPECT_EQ(litMedal("start3"), 2);
  EXPECT_EQ(text("score_txt2e"), "7 hits");
  EXPECT_EQ(litMedal("start2"), 3);
}

// A panel is hidden by moving it down to y 1400, below the 750-high view, and a tap on the panel
// itself closes it.
TEST_F(BonusSelect, InfoPanelsShowAndHide) {
  tap("info1d");
  EXPECT_EQ(object("info1ad").y, 400);
  tap("info1ad");
  EXPECT_EQ(object("info1ad").y, 1400);
}

}  // namespace
