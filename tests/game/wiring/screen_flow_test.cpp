/*
 * Tests the way from the intro through the main menu to the category select, and what each move
 * does to the handlers, objects and sounds. The tests act through taps and ticks, then compare the
 * whole tick list, so a handler left over from an earlier screen or added twice shows up. The
 * sound log is emptied just before a tap whose sounds are checked.
 */
#include <algorithm>

#include "game/game_fixture.h"
#include "game/shoot/impact_resolvers.h"

namespace {

using ::testing::ElementsAre;
using testing_support::GameFixture;

class ScreenFlow : public GameFixture {};

TEST_F(ScreenFlow, StartUpWiresTheIntroAndKeepsTheStoreUntouched) {
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(headless.game().screens().current(), 1);
  std::vector<std::string> expected = {"on_enterFrame", "followMouse",  "followKeep",
                                       "followKeep2",   "followKeepB1", "arrayFrame"};
  for (game::HandlerName r : game::scoredResolverNames()) expected.push_back(r.str());
  expected.insert(expected.end(), {"metaBod1", "metaBod2"});
  EXPECT_EQ(tickList(), expected);
  // Six handlers at the front and two at the end leave 23 for the scored resolvers; the count
  // catches a change in that list, which the comparison above would follow silently.
  EXPECT_EQ(expected.size(), 31u);
  EXPECT_EQ(state().knobSpring, 0.5);
  EXPECT_EQ(state().backdropFollowDivisor, 1.5);
  EXPECT_EQ(state()._startX, object("joystick").x);
  EXPECT_EQ(state()._startY, object("joystick").y);
  EXPECT_EQ(object("play1").alpha, 0);
  // Starting up must write nothing, so a new player's store stays empty until something is earned
  // or chosen.
  EXPECT_TRUE(headless.store().all().empty());
  EXPECT_THAT(headless.ads()->takeCalls(), ElementsAre("initialise marksman-startup"));
}

TEST_F(ScreenFlow, OneTouchOnTheIntrosFireButtonRunsAllSevenHandlersAndNeverScores) {
  headless.sound().takeStarted();
  tap("Fbtn_mc/F_btn1");
  // Taps first (rClick, rpClick, r5Click, r6Click), then the click's r2Click, r3Click, r4Click.
  EXPECT_THAT(headless.sound().takeStarted(),
              ElementsAre("Gfire", "Cfire", "G2fire", "C2fire", "Gfire", "Cfire", "Gfire", "Cfire", "Gfire", "Cfire",
                          "Gfire", "Cfire", "G2fire", "C2fire"));
  // Read before the tick, while the bullet is still at the muzzle offset of 8 left by the last
  // handler.
  EXPECT_EQ(object("Bullet").x, object("player2").x + 8);
  headless.tick();
  // One tick sends the bullet far outside the 1334-wide view, and the score stays 0 although all
  // the scored resolvers were on the tick list.
  EXPECT_EQ(object("Bullet").x, 3970);
  EXPECT_EQ(state().stageScore, 0u);
  EXPECT_TRUE(headless.store().all().empty());
}

TEST_F(ScreenFlow, TheInvisiblePlayButtonAnswersBeforeTheIntroEnds) {
  headless.tick(3);
  // Zero alpha hides the button but does not take it out of hit testing, so the tap below still
  // reaches it.
  EXPECT_EQ(object("play1").alpha, 0);
  headless.sound().takeStarted();
  tap("play1");
  EXPECT_EQ(screen(), "gmenu");
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("Click1"));
}

TEST_F(ScreenFlow, TheIntroAnimationRestsOnFrame26AndRevealsThePlayButton) {
  // Forty ticks are more than the 26 frames need, so the clip must have stopped by itself and not
  // merely be passing.
  headless.tick(40);
  engine::Clip* intro = engine::asClip(find("intro1"));
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->currentFrame(), 26);
  EXPECT_FALSE(intro->isPlaying());
  EXPECT_DOUBLE_EQ(object("play1").alpha, 0.7);
}

TEST_F(ScreenFlow, TheMainMenuClearsTheIntroWiringAndStartsThePanels) {
  reachMainMenu();
  // The intro's handlers must all be gone by now: the match is exact, and three entries replace
  // 31.
  EXPECT_THAT(tickList(), ElementsAre("UGscore1", "Strelica1", "moneyRefresh1"));
  EXPECT_TRUE(headless.root().handlers(engine::EventKind::Press).empty());
  EXPECT_EQ(state().knobTravel, 50);
  EXPECT_EQ(state().aimDivisorX, 6);
  EXPECT_EQ(state().aimDivisorY, 6);
}

TEST_F(ScreenFlow, MenuRoundTripsKeepOneOfEachPersistentHandler) {
  reachMainMenu();
  tap("stage1");
  ASSERT_EQ(screen(), "lmenu");
  tap("menu1a");
  ASSERT_EQ(screen(), "gmenu");
  tap("stage1");
  tap("menu1a");
  ASSERT_EQ(screen(), "gmenu");
  const auto ticks = tickList();
  // Counts names instead of comparing lists, because the fault looked for is a second copy added
  // on re-entry. stats1a must be absent, as it belongs to the category select and not to the main
  // menu.
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "Strelica1"), 1);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "stats1a"), 0);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "UGscore1"), 1);
}

TEST_F(ScreenFlow, CategorySelectSwapsThePurseRefresherAndAddsStatistics) {
  reachMainMenu();
  tap("stage1");
  // moneyRefresh2 takes the place of moneyRefresh1; with both present, two handlers would refresh
  // the purse each frame.
  EXPECT_THAT(tickList(), ElementsAre("UGscore1", "Strelica1", "stats1a", "moneyRefresh2"));
  EXPECT_EQ(object("rew1").x, 905);
  // The exit button has come in from -1200, where the main menu's options panel keeps it.
  EXPECT_EQ(object("menu99/Mmenu1").x, -366);
}

TEST_F(ScreenFlow, BackOnTheCategorySelectOnlyClicks) {
  reachMainMenu();
  tap("stage1");
  headless.sound().takeStarted();
  const auto before = tickList();
  tap("back1a");
  EXPECT_EQ(screen(), "lmenu");
  EXPECT_EQ(tickList(), before);
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("Click1"));
}

TEST_F(ScreenFlow, ObjectsInsideTheirSpanAreKeptWithTheirState) {
  reachMainMenu();
  // A value the game does not set here, so a panel rebuilt on the next screen would give itself
  // away by losing it; the pointer comparison below checks the same from the other side.
  object("menu99").y = 123;
  engine::Node* panel = find("menu99");
  tap("stage1");
  EXPECT_EQ(find("menu99"), panel);
  EXPECT_EQ(object("menu99").y, 123);
  EXPECT_EQ(find("stage1"), nullptr);
  EXPECT_EQ(find("play1"), nullptr);
}

TEST_F(ScreenFlow, ProfilePanelOpensAndAnyTapOnItCloses) {
  reachMainMenu();
  tap("profile1a");
  // Opening and closing only move the panel: 400 is in view, 1400 is below the 750-high stage.
  EXPECT_EQ(object("profile1b").y, 400);
  tap("profile1b");
  EXPECT_EQ(object("profile1b").y, 1400);
}

TEST_F(ScreenFlow, OptionsPanelOpensWithoutItsExitButtonAndCloses) {
  reachMainMenu();
  tap("opti1");
  EXPECT_EQ(object("menu99").x, 667);
  EXPECT_EQ(object("menu99/Mmenu1").x, -1200);
  tap("menu99/close1");
  EXPECT_EQ(object("menu99").x, -1200);
}

}  // namespace
