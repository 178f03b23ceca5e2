/*
 * Plays the timed bonus stages on the headless game and checks the stopwatch, the stored best
 * times, the medals and the target counter, then checks the medal ranges directly as a table. A
 * run goes from the stage's banner, whose start button sets the stopwatch going, through its
 * targets to the result panel, and the bonus range afterwards shows the stored time again. A best
 * time is kept twice, as shown text and as milliseconds, and both must change together or not at
 * all. The fixture's shortcuts let a test choose the finishing time instead of shooting for it.
 */
#include <string>

#include "game/bonus/bonus_fixture.h"
#include "game/bonus/timed_stages.h"

namespace {

using testing_support::BonusFixture;

class TimedStage : public BonusFixture {};

TEST_F(TimedStage, TheFirstRunStoresItsTimeUnderBothKeysAndTheRangeShowsIt) {
  finishRunAt(1, 15000);
  // The result panel is in view at y 375, which is how the tests recognise a finished run.
  EXPECT_EQ(object("finish1").y, 375);
  EXPECT_EQ(text("finish1/finaltime1"), "00:15.0");
  EXPECT_EQ(text("timer_numb"), "15000");
  EXPECT_EQ(state().timedRunMs, 15000);
  EXPECT_EQ(stored("levelT1"), engine::StoredValue{std::string("00:15.0")});
  EXPECT_EQ(stored("levelT2"), engine::StoredValue{std::string("15000")});
  EXPECT_EQ(alpha("finish1/new1"), 1);
  // 15000 ms is the slowest time that still earns silver on lev1e, and the panel marks silver as
  // medal 2; gold is 3 and no medal 0.
  EXPECT_EQ(litMedal("finish1"), 2);

  backToBonusRange();
  EXPECT_EQ(text("timer_txt2"), "00:15.0");
  EXPECT_EQ(text("timer_numb2"), "15000");
  EXPECT_EQ(litMedal("start1"), 2);
  EXPECT_EQ(litMedal("start3"), 0);
  // A stage without a stored time keeps its placeholder, written with a dot where a real time has
  // a colon.
  EXPECT_EQ(text("timer_txt3"), "00.00.0");
}

TEST_F(TimedStage, ARunAtExactlyTheStoredTimeIsNoNewBest) {
  // The keys carry a suffix for the stage: none for stage 1, b for stage 3, c for stage 4.
  storeText("levelT1b", "00:09.0");
  storeText("levelT2b", "9000");
  finishRunAt(3, 9000);
  EXPECT_EQ(text("finish1/finaltime1"), "00:09.0");
  EXPECT_EQ(alpha("finish1/new1"), 0);
  EXPECT_EQ(stored("levelT1b"), engine::StoredValue{std::string("00:09.0")});
  EXPECT_EQ(stored("levelT2b"), engine::StoredValue{std::string("9000")});
  // The medal goes by the run's own time, so a tie with the best still lights gold.
  EXPECT_EQ(litMedal("finish1"), 3);
}

// On lev1e the times above 11000 and up to 12000 ms lie between gold and silver. A run of 12000
// replaces 15000 as the best, and so the range loses the silver that the slower time had shown.
TEST_F(TimedStage, AFasterRunInTheGapOfTheFenceStageIsStoredButEarnsNoMedal) {
  storeText("levelT1", "00:15.0");
  storeText("levelT2", "15000");
  finishRunAt(1, 12000);
  EXPECT_EQ(alpha("finish1/new1"), 1);
  EXPECT_EQ(stored("levelT2"), engine::StoredValue{std::string("12000")});
  EXPECT_EQ(litMedal("finish1"), 0);
  backToBonusRange();
  EXPECT_EQ(litMedal("start1"), 0);
}

// The shown time wraps its minutes after an hour, so "00:05.0" reads smaller than "05:00.0";
// the run is over an hour all the same and beats nothing.
TEST_F(TimedStage, ARunOfOverAnHourIsNoNewBestAgainstFiveMinutes) {
  storeText("levelT1c", "05:00.0");
  storeText("levelT2c", "300000");
  // 3605000 ms is 60 minutes and 5 seconds. Only a comparison in milliseconds tells it from a 5
  // second run.
  finishRunAt(4, 3605000);
  EXPECT_EQ(text("finish1/finaltime1"), "00:05.0");
  EXPECT_EQ(state().timedRunMs, 3605000);
  EXPECT_EQ(alpha("finish1/new1"), 0);
  EXPECT_EQ(stored("levelT1c"), engine::StoredValue{std::string("05:00.0")});
  EXPECT_EQ(stored("levelT2c"), engine::StoredValue{std::string("300000")});
}

TEST_F(TimedStage, AStoredTimeThatIsNoNumberIsReplacedAndSaysSo) {
  storeText("levelT2", "fast");
  finishRunAt(1, 19000);
  EXPECT_EQ(alpha("finish1/new1"), 1);
  EXPECT_EQ(stored("levelT2"), engine::StoredValue{std::string("19000")});
  const auto lines = headless.log().takeLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("levelT2") != std::string::npos; }));
}

TEST_F(TimedStage, FiveSecondsInTheInStageMenuAddNothingToTheTime) {
  enterStage(1);
  tap("timebanner1/timestart1");
  headless.wait(1000);
  EXPECT_EQ(text("timer1/timer_txt"), "00:01.0");
  tap("menu1");
  EXPECT_EQ(object("menu99").x, 667);
  headless.wait(5000);
  // The extra ticks give a stopwatch that was still running the chance to show itself.
  headless.tick(30);
  EXPECT_EQ(text("timer1/timer_txt"), "00:01.0");

  tap("menu99/close1");
  EXPECT_EQ(object("menu99").x, -1200);
  // The first step after the restart comes a whole step later.
  headless.wait(99);
  EXPECT_EQ(text("timer1/timer_txt"), "00:01.0");
  headless.wait(1);
  EXPECT_EQ(text("timer1/timer_txt"), "00:01.1");
  // The panel's final time follows the running watch, not just the end of the run.
  EXPECT_EQ(text("finish1/finaltime1"), "00:01.1");
}

// Here the banner's own start button is never tapped; closing the menu has to do its work, or the
// player would be left with a stopped watch.
TEST_F(TimedStage, ClosingTheMenuOnTheBannerStartsTheStopwatchAndLiftsTheBanner) {
  enterStage(4);
  headless.wait(2000);
  EXPECT_EQ(text("timer1/timer_txt"), "00:00.0");
  tap("menu1");
  tap("menu99/close1");
  EXPECT_EQ(object("timebanner1").y, -1500);
  headless.wait(700);
  EXPECT_EQ(text("timer1/timer_txt"), "00:00.7");
}

TEST_F(TimedStage, EachTargetCountsOnceAndTheWatchStopsWithTheLast) {
  enterStage(3);
  tap("timebanner1/timestart1");
  const auto targets = targetsOf(3);
  shootAll(targets);
  EXPECT_EQ(clip("brojac2").currentFrame(), 7);
  EXPECT_EQ(object("finish1").y, 375);
  // The time is read after the last hit and again 3 seconds later, so a watch that runs on behind
  // the panel is caught.
  const std::string atEnd = text("timer1/timer_txt");
  headless.wait(3000);
  EXPECT_EQ(text("timer1/timer_txt"), atEnd);
}

TEST_F(TimedStage, ASpentCanOrBottleCannotBeHitAgain) {
  enterStage(1);
  tap("timebanner1/timestart1");
  shootAll({"mc_scene/in1/t1", "mc_scene/in1/b1"});
  headless.tick(10);
  EXPECT_EQ(clip("mc_scene/in1/t1").currentFrame(), 23);
  EXPECT_EQ(clip("mc_scene/in1/b1").currentFrame(), 19);
  // The counter stands one frame past the hits: two hits, frame 3.
  EXPECT_EQ(clip("brojac2").currentFrame(), 3);
  // Wherever the aim goes, the crosshair finds nothing left of them.
  for (double x = 50; x <= 1300; x += 25) {
    for (double y = 50; y <= 1350; y += 25) {
      object("mcPlayer").x = x;
      object("mcPlayer").y = y;
      object("mc_scene").x = -x;
      object("mc_scene").y = -y;
      ASSERT_FALSE(engine::pointTest(object("mc_scene/in1/t1"), {667, 506})) << x << "," << y;
      ASSERT_FALSE(engine::pointTest(object("mc_scene/in1/b1"), {667, 506})) << x << "," << y;
    }
  }
}

// Leaving through the menu with the watch started must not let it tick into the next visit. A
// leftover would show as time on the banner, or as more than 0.3 seconds after the new start.
TEST_F(TimedStage, AStopwatchLeftRunningGoesWithItsStage) {
  enterStage(1);
  tap("timebanner1/timestart1");
  headless.wait(500);
  tap("menu1");
  tap("menu99/Mmenu1");
  ASSERT_EQ(screen(), "kateg5");
  enterStage(1);
  headless.wait(1000);
  EXPECT_EQ(text("timer1/timer_txt"), "00:00.0");
  tap("timebanner1/timestart1");
  headless.wait(300);
  EXPECT_EQ(text("timer1/timer_txt"), "00:00.3");
}

TEST_F(TimedStage, TheCansAndBottlesSoundThroughTheGame) {
  enterStage(1);
  tap("timebanner1/timestart1");
  // Taking the list empties it, so the sounds of entering the stage are not counted with the
  // shot's.
  headless.sound().takeStarted();
  shoot("mc_scene/in1/t2");
  headless.tick();
  auto sounds = headless.sound().takeStarted();
  // Counted rather than compared whole, since other sounds may start in the same tick.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Can1"), 1);
  shoot("mc_scene/in1/b2");
  headless.tick();
  sounds = headless.sound().takeStarted();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Bott1"), 1);
}

TEST_F(TimedStage, BonusShotsLeaveTheShotStatisticsAlone) {
  const engine::Record before = game().save().record("levelSt1");
  finishRunAt(1, 19000);
  backToBonusRange();
  enterStage(2);
  tap("Fbtn_mc/F_btn1");  // on the scene, wide of every bottle
  headless.tick(5);
  EXPECT_EQ(game().save().record("levelSt1"), before);
  // The record is compared in the running game and in the store, as a change could reach either.
  EXPECT_EQ(headless.store().read("levelSt1"), engine::StoredValue{before});
}

// A stage label, a run time in milliseconds and the medal that time must earn.
struct MedalEdge {
  const char* stage;
  double ms;
  game::TimeMedal medal;
};

class TimeMedalEdges : public ::testing::TestWithParam<MedalEdge> {};

TEST_P(TimeMedalEdges, EarnTheMedalOfTheirRange) {
  const game::TimedStage* stage = game::timedStage(GetParam().stage);
  // Asserted because the next line dereferences the pointer.
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(game::timeMedal(*stage, GetParam().ms), GetParam().medal);
}

using game::TimeMedal;
// Each range is tested at its last time and at the next step of the watch, 100 ms later: 9000 is
// gold on lev3e and 9100 silver. Only lev1e has a gap, where 11100 to 12000 earns nothing although
// slower times do.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, TimeMedalEdges,
    ::testing::Values(MedalEdge{"lev1e", 100, TimeMedal::Gold}, MedalEdge{"lev1e", 11000, TimeMedal::Gold},
                      MedalEdge{"lev1e", 11100, TimeMedal::None}, MedalEdge{"lev1e", 12000, TimeMedal::None},
                      MedalEdge{"lev1e", 12100, TimeMedal::Silver}, MedalEdge{"lev1e", 15000, TimeMedal::Silver},
                      MedalEdge{"lev1e", 15100, TimeMedal::Bronze}, MedalEdge{"lev1e", 20000, TimeMedal::Bronze},
                      MedalEdge{"lev1e", 20100, TimeMedal::None}, MedalEdge{"lev3e", 9000, TimeMedal::Gold},
                      MedalEdge{"lev3e", 9100, TimeMedal::Silver}, MedalEdge{"lev3e", 12000, TimeMedal::Silver},
                      MedalEdge{"lev3e", 12100, TimeMedal::Bronze}, MedalEdge{"lev3e", 15000, TimeMedal::Bronze},
                      MedalEdge{"lev3e", 15100, TimeMedal::None}, MedalEdge{"lev4e", 8000, TimeMedal::Gold},
                      MedalEdge{"lev4e", 8100, TimeMedal::Silver}, MedalEdge{"lev4e", 12000, TimeMedal::Silver},
                      MedalEdge{"lev4e", 12100, TimeMedal::Bronze}, MedalEdge{"lev4e", 15000, TimeMedal::Bronze},
                      MedalEdge{"lev4e", 15100, TimeMedal::None}, MedalEdge{"lev4e", 3605000, TimeMedal::None}),
    [](const auto& testCase) {
      // Test names must be unique and free of dots, so the time is cast to a whole number first,
      // as in lev1eIn100ms.
      return std::string(testCase.param.stage) + "In" + std::to_string(static_cast<long>(testCase.param.ms)) + "ms";
    });

}  // namespace
