/*
 * Tests that entering a stage attaches the right handlers in the right order and that leaving
 * takes them off again. The tick list is compared as an exact sequence, because handlers run in
 * that order each frame and later ones see what earlier ones changed. One test walks the whole
 * stage table and derives its expectations from each row; the others play single stages and follow
 * ads, firing and the joystick through real input.
 */
#include "game/stage_fixture.h"
#include "game/stages/stage_table.h"
#include "game/stages/tick_order.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing_support::StageFixture;

class StageWiring : public StageFixture {};

TEST_F(StageWiring, AScoredStageTicksInTheFixedOrderOnEveryVisit) {
  playStage(1, 1);
  const std::vector<std::string> first = {"UGscore1",   "Strelica1",     "stats1a",         "cpuScore1",
                                          "saveScore1", "on_enterFrame", "followMouse",     "followKeep",
                                          "arrayFrame", "metaBod1",      "moveBulletBullet"};
  EXPECT_EQ(tickList(), first);
  tap("menu1");
  tap("menu99/Mmenu1");
  ASSERT_EQ(screen(), "kateg1");
  // The stage's own handlers are gone and the select screen's Uscore1 stands in their place, while
  // the first three entries stay through both screens.
  EXPECT_THAT(tickList(), ElementsAre("UGscore1", "Strelica1", "stats1a", "Uscore1"));
  // Stage 2 opens only after a best of thirty on stage 1, and the tick lets the screen already
  // showing pick up the new score before the tap.
  setBest(1, 1, 30);
  headless.tick();
  tap("start2");
  ASSERT_EQ(screen(), "lev2");
  // Only the names ending in the stage's number change from the first visit; the positions are the
  // same.
  EXPECT_THAT(tickList(), ElementsAre("UGscore1", "Strelica1", "stats1a", "cpuScore2", "saveScore2", "on_enterFrame",
                                      "followMouse", "followKeep", "arrayFrame", "metaBod1", "moveBulletBullet2"));
}

TEST_F(StageWiring, EveryStageWiresItsRowOntoFreshObjects) {
  reachMainMenu();
  for (const game::StageRow& row : game::stageTable()) {
    SCOPED_TRACE(row.label);
    game().moveTo("gmenu");
    // Scored categories are reached through the category select, which is also where stats1a joins
    // the list; the others go straight from the main menu.
    if (row.scored()) game().moveTo("lmenu");
    game().moveTo("kateg" + std::to_string(row.category));
    game().moveTo(row.label);
    ASSERT_EQ(screen(), row.label);
    std::vector<std::string> expected = {"UGscore1", "Strelica1"};
    if (row.scored()) expected.push_back("stats1a");
    // The saver is added on the strength of liveResult alone, so a row must fill both or neither.
    if (!row.liveResult.empty()) expected.insert(expected.end(), {row.liveResult.str(), row.resultSaver.str()});
    expected.insert(expected.end(), {"on_enterFrame", "followMouse", row.boundsHandler.str(), "arrayFrame"});
    if (!row.zoneScorer.empty()) expected.push_back(row.zoneScorer.str());
    expected.push_back(row.resolver.str());
    EXPECT_THAT(tickList(), ElementsAreArray(expected));
    // The stated order is the one the runtime runs, though the options panel and the category
    // select add their slots before the stage adds its own.
    std::vector<std::string> stated;
    // The same list is checked against the order the game code states for the row, so that table
    // and the wiring cannot drift apart.
    for (const game::TickEntry& entry : game::stageTickOrder(row)) stated.push_back(entry.handler.str());
    EXPECT_EQ(tickList(), stated);
    EXPECT_THAT(object("Fbtn_mc/F_btn1").handlers(engine::EventKind::Tap).names(), ElementsAre(row.fireHandler.str()));
    EXPECT_THAT(object("Joy_okvir").handlers(engine::EventKind::ReleaseOutside).names(), ElementsAre("on_mouseOut"));
    EXPECT_THAT(object("menu1").handlers(engine::EventKind::Click).names(), ElementsAre(row.menuHandler.str()));
    EXPECT_THAT(object("finish1/menuF1").handlers(engine::EventKind::Click).names(),
                ElementsAre(row.resultMenuHandler.str()));
    EXPECT_EQ(object("mc_scene").mask() != nullptr, row.scopeMask);
    // Far to the right of the 1334-wide view, so the reward object is out of sight during play; on
    // the category select it stands at 905.
    EXPECT_EQ(object("rew1").x, 3000);
    // Every way out of a stage leads to its own stage-select screen.
    game().moveTo("kateg" + std::to_string(row.category));
  }
}

TEST_F(StageWiring, EverySecondStageLoadsAnInterstitialAndItsSelectScreenDropsTheListener) {
  playStage(1, 2);
  EXPECT_THAT(headless.ads()->takeCalls(),
              ::testing::IsSupersetOf({"setBannerUnit marksman-stage-1", "loadInterstitial marksman-stage-1"}));
  // Waits for the interstitial requested above; it has to go on leaving, or a late arrival would
  // still be answered on the select screen.
  EXPECT_TRUE(headless.runtime().adHandlers(engine::AdEventKind::ReceivedAd).contains("onReceiveAd2"));
  tap("menu1");
  tap("menu99/Mmenu1");
  EXPECT_FALSE(headless.runtime().adHandlers(engine::AdEventKind::ReceivedAd).contains("onReceiveAd2"));
}

TEST_F(StageWiring, ATapFiresButAMouseClickOnTheFireButtonDoesNothing) {
  playStage(1, 1);
  // Throws away the sounds made on the way here, so that what follows counts only the fire
  // button's.
  headless.sound().takeStarted();
  const engine::Vec2 c = centreOf("Fbtn_mc/F_btn1");
  headless.clickAt(c.x, c.y);
  EXPECT_TRUE(headless.sound().takeStarted().empty());
  headless.tapAt(c.x, c.y);
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("G2fire", "C2fire"));
  // No tick has run since the tap, so the bullet is still where the shot placed it.
  EXPECT_EQ(object("Bullet").x, object("player2").x);
}

TEST_F(StageWiring, ReleasingTheJoystickOffItsFrameEndsTheDrag) {
  playStage(2, 1);
  const engine::Vec2 j = centreOf("joystick");
  headless.down(1, j.x, j.y);
  EXPECT_TRUE(state().dragging);
  headless.move(1, 900, 200);
  // The release lies outside the joystick's frame, so it arrives as ReleaseOutside; without a
  // handler for that the drag would stay on.
  headless.up(1, 900, 200);
  EXPECT_FALSE(state().dragging);
}

}  // namespace
