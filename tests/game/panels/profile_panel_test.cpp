/*
 * Checks the figures of the profile panel: accuracy, rank and the counts of medals and shots. The
 * arithmetic and the rank texts are tested as plain functions, the panel on the running game.
 * Panel tests replace saved records first and then go to the stage menu and back, so that the main
 * menu is entered again with the new values.
 */
#include "game/panels/profile_panel.h"
#include "game/stage_fixture.h"

#include <string>

namespace {

using testing_support::StageFixture;

// The percentage is of all shots, hits and misses together.
struct AccuracyCase {
  double hits, misses;
  long long percent;
};

class Accuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, DividesFirstAndRoundsHalvesUp) {
  const AccuracyCase& c = GetParam();
  EXPECT_EQ(game::accuracyPercent(c.hits, c.misses), c.percent);
}

// 1 of 8 is 12.5 and rounds up to 13. 29 of 200 is 14.5 on paper, but 29 / 200 as a double falls
// just short of 0.145, so dividing first gives 14 where multiplying first would give 15. 1 of 200
// is 0.5 and gives 1, 1 of 400 is 0.25 and gives 0.
INSTANTIATE_TEST_SUITE_P(Halves, Accuracy,
                         ::testing::Values(AccuracyCase{1, 7, 13}, AccuracyCase{29, 171, 14}, AccuracyCase{1, 1, 50},
                                           AccuracyCase{1, 0, 100}, AccuracyCase{1, 199, 1}, AccuracyCase{1, 399, 0}),
                         [](const auto& testCase) {
                           return "Hits" + std::to_string(static_cast<int>(testCase.param.hits)) + "Misses" +
                                  std::to_string(static_cast<int>(testCase.param.misses));
                         });

// A new rank begins at 10, 20 and 30 medals; past 30 it stays the same.
TEST(Rank, BoundariesByMedalsHeld) {
  EXPECT_EQ(game::rankText(0), "RANK: Novice");
  EXPECT_EQ(game::rankText(9), "RANK: Novice");
  EXPECT_EQ(game::rankText(10), "RANK: Advanced");
  EXPECT_EQ(game::rankText(19), "RANK: Advanced");
  EXPECT_EQ(game::rankText(20), "RANK: Expert");
  EXPECT_EQ(game::rankText(30), "RANK: Master");
  EXPECT_EQ(game::rankText(40), "RANK: Master");
}

// The line under the rank counts down to the next rank and never names one already held.
TEST(Rank, TheNextRankLineSaysWhatItTakes) {
  // Covers the singular at one medal short, and the top rank, which has no next one to count down
  // to.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "10 MORE MEDALS FOR ADVANCED"}, {5, "5 MORE MEDALS FOR ADVANCED"}, {9, "1 MORE MEDAL FOR ADVANCED"},
      {10, "10 MORE MEDALS FOR EXPERT"},  {29, "1 MORE MEDAL FOR MASTER"},   {30, "MASTER IS THE TOP RANK"},
      {40, "MASTER IS THE TOP RANK"},
  };
  for (const auto& [medals, line] : cases) EXPECT_EQ(game::nextRankText(medals), line) << medals;
}

class ProfilePanel : public StageFixture {};

TEST_F(ProfilePanel, AFreshStoreShowsZerosAndKeepsTheAccuracyText) {
  reachMainMenu();
  const std::string accuracy = text("profile1b/acc1");
  EXPECT_EQ(text("profile1b/mb1"), "Bronze: 0");
  EXPECT_EQ(text("profile1b/tsf1"), "Shots fired: 0");
  EXPECT_EQ(text("profile1b/acc1"), accuracy);
  EXPECT_EQ(text("rank1a"), "RANK: Novice");
  EXPECT_EQ(text("profile1b/rankIN1"), "RANK: Novice");
}

TEST_F(ProfilePanel, CountsEachStageOnceByItsMedalAndLeavesTheBonusOut) {
  reachMainMenu();
  for (int stage = 1; stage <= 10; ++stage) {
    game().save().replace("levelMd" + std::to_string(stage), {{"medal1", std::string(stage <= 4 ? "gold" : "bronze")}});
  }
  // A gold in a bonus stage's record; if it counted, the panel would say 5 gold.
  game().save().replace("levelMe2", {{"medal1", std::string("gold")}});
  // SF1 holds the hits and SM1 the misses; the shots fired are their sum, 8.
  game().save().replace("levelSt1", {{"SF1", 1.0}, {"SM1", 7.0}});
  tap("stage1");
  tap("menu1a");
  EXPECT_EQ(text("profile1b/mg1"), "Gold: 4");
  EXPECT_EQ(text("profile1b/mb1"), "Bronze: 6");
  EXPECT_EQ(text("profile1b/ms1"), "Silver: 0");
  EXPECT_EQ(text("profile1b/tsf1"), "Shots fired: 8");
  EXPECT_EQ(text("profile1b/sh1"), "Shots hit: 1");
  EXPECT_EQ(text("profile1b/sm1"), "Shots missed: 7");
  EXPECT_EQ(text("profile1b/acc1"), "Accuracy: 13%");
  // 4 gold and 6 bronze make 10 medals, the first count that is Advanced, with 10 more to reach
  // 20.
  EXPECT_EQ(text("rank1a"), "RANK: Advanced");
  EXPECT_EQ(text("rank_next"), "10 MORE MEDALS FOR EXPERT");
}

TEST_F(ProfilePanel, CountsPastThirtyTwoBitsShowWhole) {
  reachMainMenu();
  // 2 to the power 53 and 2 to the power 32: a 32-bit count would lose both. The misses are so
  // small a share that the accuracy still rounds to 100.
  game().save().replace("levelSt1", {{"SF1", 9007199254740992.0}, {"SM1", 4294967296.0}});
  tap("stage1");
  tap("menu1a");
  EXPECT_EQ(text("profile1b/sh1"), "Shots hit: 9007199254740992");
  EXPECT_EQ(text("profile1b/sm1"), "Shots missed: 4294967296");
  EXPECT_EQ(text("profile1b/acc1"), "Accuracy: 100%");
}

// Hand-edited counts: no count of the game passes the whole numbers a stored number holds
// exactly, nor goes below zero (which would let hits and misses sum to nothing under the
// accuracy's division); such a count reads as none, as a new record's does.
TEST_F(ProfilePanel, CountsOutOfRangeReadAsNone) {
  reachMainMenu();
  game().save().replace("levelSt1", {{"SF1", 1e308}, {"SM1", -1.0}});
  tap("stage1");
  tap("menu1a");
  EXPECT_EQ(text("profile1b/sh1"), "Shots hit: 0");
  EXPECT_EQ(text("profile1b/sm1"), "Shots missed: 0");
  // Taken as they stand, 1 and -1 would sum to zero shots. With the -1 read as none, one hit in
  // one shot gives 100%.
  game().save().replace("levelSt1", {{"SF1", 1.0}, {"SM1", -1.0}});
  tap("stage1");
  tap("menu1a");
  EXPECT_EQ(text("profile1b/tsf1"), "Shots fired: 1");
  EXPECT_EQ(text("profile1b/acc1"), "Accuracy: 100%");
}

}  // namespace
