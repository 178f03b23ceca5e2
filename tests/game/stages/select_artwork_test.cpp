/*
 * Checks the stage select screens from two sides. The parameterised tests build one category's
 * screen from the placed-object table alone and inspect layout, texts and which node a tap lands
 * on. The in-play tests run the game through a stage fixture, writing progress into the save
 * before opening the screen that reads it. Both ask engine::inputTarget which node would receive a
 * tap, so an overlapping object that takes input shows up as a wrong target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "assets/screen_numbers.h"
#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/text.h"
#include "game/stage_fixture.h"
#include "game/stages/built_screen.h"

namespace {

using engine::Rect;
using engine::Vec2;
using ::testing::IsSupersetOf;
using testing_support::BuiltScreen;

std::string tile(int stage) { return "start" + std::to_string(stage); }

class SelectArtwork : public ::testing::TestWithParam<int> {
 protected:
  // The four select screens must have consecutive numbers: category 1 builds kSelect1 and category
  // 4 builds kSelect1 + 3.
  SelectArtwork() : built(assets::screen::kSelect1 + GetParam() - 1) {}
  int category() const { return GetParam(); }
  // Stage 4 of category 3 gives "score_txt4c", the name the in-play test reads.
  std::string scoreText(int stage) const {
    return "score_txt" + std::to_string(stage) + assets::categorySuffix(category());
  }
  Rect box(const std::string& path) { return engine::screenBounds(built.at(path)); }

  BuiltScreen built;
};

TEST_P(SelectArtwork, EveryStageHasATileWithItsMedalsAndABestScoreBelowIt) {
  for (int stage = 1; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    engine::Clip& button = built.clip(tile(stage));
    EXPECT_EQ(button.totalFrames(), 1);
    EXPECT_THAT(built.childNames(tile(stage)), IsSupersetOf({"med1", "med2", "med3"}));
    for (const char* medal : {"med1", "med2", "med3"}) EXPECT_EQ(button.child(medal)->alpha, 0) << medal;
    EXPECT_EQ(button.alpha, 1);
    engine::Text* best = engine::asText(built.find(scoreText(stage)));
    ASSERT_NE(best, nullptr);
    const Rect t = box(tile(stage)), s = box(scoreText(stage));
    EXPECT_NEAR(s.centre().x, button.x, 1);
    // The score may overlap the tile's bottom edge by up to 4 units, and its top must start less
    // than 40 below that edge.
    EXPECT_GE(s.y, t.bottom() - 4);
    EXPECT_LT(s.y - t.bottom(), 40);
  }
  // No other category's texts stand here for the game to write into.
  const int other = category() % 4 + 1;
  // The neighbour wraps round, so category 1 looks for category 2's text and category 4 for
  // category 1's.
  EXPECT_EQ(built.find("score_txt1" + assets::categorySuffix(other)), nullptr);
}

TEST_P(SelectArtwork, TheTilesStandInTwoRowsOfFiveAndEachTakesItsOwnTap) {
  // The set compares exact y values, so tiles of one row must share the very same y or they count
  // as extra rows.
  std::set<double> rows;
  for (int stage = 1; stage <= 10; ++stage) {
    rows.insert(built.at(tile(stage)).y);
    for (int other = stage + 1; other <= 10; ++other) {
      EXPECT_FALSE(box(tile(stage)).overlaps(box(tile(other)))) << stage << " and " << other;
    }
    const Vec2 c = box(tile(stage)).centre();
    EXPECT_EQ(engine::inputTarget(built.root(), c), &built.at(tile(stage))) << stage;
  }
  EXPECT_EQ(rows.size(), 2u);
  // With only two distinct y values, each of these pairs must split across them, which puts stages
  // 1 to 5 in the upper row and 6 to 10 in the lower.
  for (int stage = 1; stage <= 5; ++stage) EXPECT_LT(built.at(tile(stage)).y, built.at(tile(stage + 5)).y);
  EXPECT_EQ(engine::inputTarget(built.root(), box("info1").centre()), &built.at("info1"));
}

TEST_P(SelectArtwork, TheInfoPanelWaitsBelowAndShownTakesEveryTap) {
  engine::Node& panel = built.at("info1a");
  EXPECT_EQ(panel.x, 667);
  EXPECT_EQ(panel.y, 1400);
  EXPECT_FALSE(box("info1a").overlaps(Rect::of(0, 0, 1334, 750)));
  // Moves the panel to its shown position by hand, since no game code runs here.
  panel.y = 400;
  for (Vec2 p : {Vec2{2, 2}, Vec2{1332, 748}, Vec2{2, 748}, box(tile(1)).centre(), box(tile(10)).centre(),
                 box("info1").centre()}) {
    EXPECT_EQ(engine::inputTarget(built.root(), p), &panel) << p.x << "," << p.y;
  }
}

TEST_P(SelectArtwork, TheInfoPanelTellsHowTheCategoryScoresAndPays) {
  const std::string text = built.allText("info1a");
  for (const char* needed : {"30", "60", "90", "+25", "+50", "gold mark", "open the next", "TAP TO CLOSE"}) {
    EXPECT_NE(text.find(needed), std::string::npos) << needed << " in\n" << text;
  }
  // Comparing the two booleans fails both ways: category 4 must mention the scope and the others
  // must not.
  EXPECT_EQ(text.find("scope") != std::string::npos, category() == 4) << text;
}

INSTANTIATE_TEST_SUITE_P(ScoredCategories, SelectArtwork, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                           return "kateg" + std::to_string(testCase.param);
                         });

class SelectArtworkInPlay : public testing_support::StageFixture {};

TEST_F(SelectArtworkInPlay, AStoredMedalLightsOnItsTileAndTheBestReadsBelowIt) {
  reachMainMenu();
  unlockEverything();
  setBest(3, 4, 57);
  // The medal is stored apart from the best score, under the stage's own save entry.
  game().save().replace("levelMc4", {{"medal1", std::string("bronze")}});
  reachStageSelect(3);
  EXPECT_EQ(text("score_txt4c"), "57pts");
  EXPECT_EQ(object("start4/med1").alpha, 1);
  EXPECT_EQ(object("start4/med2").alpha, 0);
  headless.tick();
  tap("start5");
  EXPECT_EQ(screen(), "lev5c");
}

TEST_F(SelectArtworkInPlay, AClosedTileShowsItsPadlockAndReasonAndAnOpenOneDoesNot) {
  reachMainMenu();
  unlockEverything();
  // A best of 30 on stage 1 opens stage 2 but leaves stage 3 closed, so one screen shows both
  // cases.
  setBest(1, 1, 30);
  reachStageSelect(1);
  headless.tick(2);
  EXPECT_FALSE(object("select_locks/lock2").visible);
  EXPECT_TRUE(object("select_locks/lock3").visible);
  EXPECT_EQ(object("start3").alpha, 0.3);
  // The padlock takes no tap: the closed tile under it still gets it, as before.
  EXPECT_EQ(engine::inputTarget(headless.root(), centreOf("select_locks/lock3")), &object("start3"));
}

TEST_F(SelectArtworkInPlay, ALockTakesTheTapsOverItsCategoryUntilItLeaves) {
  reachMainMenu();
  // 300 coins cover the second category's price but not the third's, so just one tag shows as
  // payable.
  game().save().replace("levelC1", {{"coin1", 300.0}});
  tap("stage1");
  ASSERT_EQ(screen(), "lmenu");
  headless.tick(2);  // the purse text shows the coins, then the tag reads it
  EXPECT_TRUE(object("unlock2/payable").visible) << "the purse can pay";
  EXPECT_FALSE(object("unlock3/payable").visible);
  // Measured before the lock is tapped, so the same three points are probed on every frame of its
  // exit.
  const engine::Rect card = engine::screenBounds(object("kateg2"));
  tap("unlock2");
  auto* lock = engine::asClip(&object("unlock2"));
  // A y of 2500 marks the lock as gone. Until then it must keep taking taps at the card's centre
  // and two opposite corners, or a tap could open the category early.
  while (lock->y != 2500) {
    for (const engine::Vec2 p :
         {card.centre(), engine::Vec2{card.x + 3, card.y + 3}, engine::Vec2{card.right() - 3, card.bottom() - 3}}) {
      ASSERT_EQ(engine::inputTarget(headless.root(), p), lock) << "frame " << lock->currentFrame();
    }
    headless.tick();
  }
  tap("kateg2");
  EXPECT_EQ(screen(), "kateg2");
}

}  // namespace
