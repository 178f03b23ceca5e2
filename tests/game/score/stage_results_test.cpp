/*
 * Plays stages through the stage fixture and checks what a run pays, stores and shows. Most tests
 * write the stage score straight into the game state and tick, so the result handlers run without
 * real shots; the last two fire for real and count ticks up to the result panel. The save lasts
 * through a whole test, so later expectations build on the amounts left by earlier steps.
 */
#include "game/stage_fixture.h"

#include <string>

namespace {

using ::testing::ElementsAre;
using testing_support::StageFixture;

class StageResults : public StageFixture {
 protected:
  // Shots whose points land in the next tick, shown and saved in the tick after.
  void scoreTo(unsigned points) {
    // Sets the total and does not add to it: scoreTo(60) after scoreTo(30) stands for a run at 60.
    state().stageScore = points;
    headless.tick();
  }
  // std::get throws when the field holds no text, so a medal never written fails the test.
  std::string medal(const char* key) { return std::get<std::string>(game().save().field(key, "medal1")); }
  double alpha(const std::string& path) { return object(path).alpha; }
};

TEST_F(StageResults, TheMedalChainPaysOnceEachStepDuringPlay) {
  playStage(1, 1);
  // Read once the stage is open, so the differences below contain nothing but medal money.
  const double purse = stored("levelC1", "coin1");
  scoreTo(30);
  EXPECT_EQ(medal("levelM1"), "bronze");
  EXPECT_EQ(stored("levelM1", "money1"), 25);
  EXPECT_EQ(stored("levelC1", "coin1"), purse + 25);
  EXPECT_EQ(engine::asClip(&object("medalNotif1"))->currentFrame(),
            engine::asClip(&object("medalNotif1"))->frameOf("bronze1"));
  scoreTo(60);
  scoreTo(90);
  EXPECT_EQ(medal("levelM1"), "gold");
  // The purse rises by the step between medals, not by each medal's full worth: after gold it is
  // 100 above the start, of which bronze gave 25.
  EXPECT_EQ(stored("levelM1", "money1"), 100);
  EXPECT_EQ(stored("levelC1", "coin1"), purse + 100);
  headless.tick();
  EXPECT_EQ(text("finish1/cash1"), "100/100");
  // Gold is already paid at 90, so a higher score adds no coins.
  scoreTo(100);
  EXPECT_EQ(stored("levelC1", "coin1"), purse + 100);
}

TEST_F(StageResults, OneTickCanClimbTheWholeChain) {
  playStage(2, 4);
  // 95 passes 30, 60 and 90 within one tick. The full 100 is recorded, but the notice stands on
  // gold alone.
  scoreTo(95);
  EXPECT_EQ(medal("levelMb4"), "gold");
  EXPECT_EQ(stored("levelMb4", "money1"), 100);
  auto* notice = engine::asClip(&object("medalNotif1"));
  EXPECT_EQ(notice->currentFrame(), notice->frameOf("gold1"));
}

TEST_F(StageResults, ABestIsStoredOnlyWhenBeaten) {
  reachMainMenu();
  setBest(1, 1, 45);
  playStage(1, 1);
  // Equalling the best of 45 does not count as beating it, so the "new" mark stays hidden.
  scoreTo(45);
  EXPECT_EQ(stored("levelU1", "score1"), 45);
  EXPECT_EQ(alpha("finish1/new1"), 0);
  scoreTo(52);
  EXPECT_EQ(stored("levelU1", "score1"), 52);
  EXPECT_EQ(alpha("finish1/new1"), 1);
  // Reads the store and not the game's save object, which proves that the new best was written
  // out. The beaten best is a number, while the untouched score2 is still the text "0".
  const auto record = std::get<engine::Record>(headless.store().read("levelU1"));
  EXPECT_EQ(std::get<double>(record.at("score1")), 52);
  EXPECT_EQ(std::get<std::string>(record.at("score2")), "0");
  EXPECT_TRUE(std::holds_alternative<engine::NoValue>(record.at("score11")));
}

TEST_F(StageResults, ARunEndingAtZeroStoresNothing) {
  playStage(1, 1);
  // Taken after the stage opens, because the fixture's unlocking changes the save on the way
  // there.
  const auto before = headless.store().all();
  headless.tick(5);
  EXPECT_EQ(headless.store().all(), before);
  EXPECT_EQ(alpha("finish1/new1"), 0);
}

struct IconCase {
  unsigned score;
  double bronze, silver, gold;
};

class ResultIcons : public StageResults, public ::testing::WithParamInterface<IconCase> {};

// The cases sit on both sides of 30, 60 and 90. At 60 the silver icon replaces the bronze one, so
// at most one icon shows.
TEST_P(ResultIcons, ShowTheMedalOfThisRunAlone) {
  const IconCase& c = GetParam();
  playStage(1, 1);
  scoreTo(c.score);
  EXPECT_EQ(alpha("finish1/med1"), c.bronze);
  EXPECT_EQ(alpha("finish1/med2"), c.silver);
  EXPECT_EQ(alpha("finish1/med3"), c.gold);
  EXPECT_EQ(text("cpuScoreText"), std::to_string(c.score));
  EXPECT_EQ(text("finish1/finalscore1"), std::to_string(c.score));
}

INSTANTIATE_TEST_SUITE_P(Edges, ResultIcons,
                         ::testing::Values(IconCase{29, 0, 0, 0}, IconCase{30, 1, 0, 0}, IconCase{59, 1, 0, 0},
                                           IconCase{60, 0, 1, 0}, IconCase{89, 0, 1, 0}, IconCase{90, 0, 0, 1}),
                         [](const auto& testCase) { return "Score" + std::to_string(testCase.param.score); });

TEST_F(StageResults, TenShotsSpendTheButtonAndBringThePanel) {
  playStage(1, 1);
  for (int shot = 0; shot < 10; ++shot) {
    shootBull();
    if (shot < 9) headless.tick(20);  // the pulse settles before the next shot
  }
  EXPECT_EQ(engine::asClip(&object("Fbtn_mc"))->currentFrame(), 2);
  EXPECT_FALSE(object("Fbtn_mc/F_btn1").mouseEnabled);
  // Firing the tenth shot already took one tick, so the panel arrives on the twentieth tick
  // counted from that tap.
  headless.tick(18);
  EXPECT_NE(object("finish1").y, 375);
  headless.tick();
  EXPECT_EQ(object("finish1").y, 375);
  EXPECT_GE(state().stageScore, 90u);
  tap("finish1/menuF1");
  EXPECT_EQ(screen(), "kateg1");
  EXPECT_EQ(state().stageScore, 0u);
  EXPECT_EQ(text("score_txt1").substr(text("score_txt1").size() - 3), "pts");
  EXPECT_EQ(object("start1/med3").alpha, 1);
  EXPECT_EQ(object("start2").alpha, 0.3);
  // The next stage looks locked at first, since the unlock handler needs a tick after the screen
  // opens.
  headless.tick();
  EXPECT_EQ(object("start2").alpha, 1);
}

TEST_F(StageResults, TheClockEndsAStageAfterNineHundredFrames) {
  playStage(1, 1);
  tap("headbanner1/timestart2");  // the how-to card stands over the start banner until then
  tap("timebanner1/timestart1");
  EXPECT_EQ(object("timebanner1").y, -1500);
  for (int shot = 0; shot < 7; ++shot) fire();
  headless.tick(891);  // 898 ticks since the start tap: frame 899
  EXPECT_NE(object("finish1").y, 375);
  // This tick brings the clock to frame 900, its last.
  headless.tick();
  EXPECT_EQ(object("finish1").y, 375);
  // The counter starts on frame 1 and moves on one frame a shot, so seven shots leave it on 8.
  EXPECT_EQ(engine::asClip(&object("brojac1"))->currentFrame(), 8);
}

}  // namespace
