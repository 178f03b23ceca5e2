/*
 * Checks buying ranges with coins, from the tap on a lock to the purse, the stored records and the
 * lock's place on the screen. One table runs every priced lock through a refusal and a purchase;
 * the other tests follow category 4's side effect and the purse text. A lock's record holds its
 * height on the screen, and 2500 puts it out of view.
 */
#include "engine/clip.h"
#include "game/stage_fixture.h"

#include <string>

namespace {

using ::testing::ElementsAre;
using testing_support::StageFixture;

class Unlocks : public StageFixture {
 protected:
  void setCoins(double coins) { game().save().replace("levelC1", {{"coin1", coins}}); }
  // The name must belong to a clip, since the result of the cast is dereferenced unchecked.
  engine::Clip& overlay(const char* name) { return *engine::asClip(&object(name)); }
};

struct PurchaseCase {
  const char* overlay;
  double price;
  const char* screen;
};

class Purchase : public Unlocks, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, ThePriceLessOneIsRefusedAndThePriceBuys) {
  const PurchaseCase& c = GetParam();
  reachMainMenu();
  // One coin short is the closest refusal, so a price off by one fails here or at the purchase
  // below.
  setCoins(c.price - 1);
  tap("stage1");
  if (std::string(c.screen) == "gmenu") {
    // The plain cover in front says category 4 comes first; it leaves on the next main menu.
    game().save().replace("levelUnl1", {{"unlock6C", 2500.0}});
    tap("menu1a");
  }
  // Empties the list so that the next take holds just the sound of the tap.
  headless.sound().takeStarted();
  tap(c.overlay);
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("Lock1"));
  EXPECT_EQ(stored("levelC1", "coin1"), c.price - 1);
  EXPECT_TRUE(overlay(c.overlay).isPlaying());
  // The refused lock plays its animation once and must be back at rest on frame 1, ready for
  // another tap.
  headless.tick(80);
  EXPECT_EQ(overlay(c.overlay).currentFrame(), 1);
  EXPECT_FALSE(overlay(c.overlay).isPlaying());

  setCoins(c.price);
  tap(c.overlay);
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("Unlock1"));
  EXPECT_EQ(stored("levelC1", "coin1"), 0);
  // Read from the store itself, without a restart or a save call, so the payment must already be
  // written.
  const auto durable = std::get<engine::Record>(headless.store().read("levelC1"));
  EXPECT_EQ(std::get<double>(durable.at("coin1")), 0);
  headless.tick(30);
  EXPECT_EQ(object(c.overlay).y, 2500);
}

INSTANTIATE_TEST_SUITE_P(AllFour, Purchase,
                         ::testing::Values(PurchaseCase{"unlock2", 300, "lmenu"}, PurchaseCase{"unlock3", 700, "lmenu"},
                                           PurchaseCase{"unlock4", 1200, "lmenu"},
                                           PurchaseCase{"unlock1C", 1800, "gmenu"}),
                         [](const auto& testCase) { return std::string(testCase.param.overlay); });

TEST_F(Unlocks, CategoryFourFreesBothCoversAndTheyStayGoneAfterARestart) {
  reachMainMenu();
  EXPECT_EQ(object("unlock2C").y, 610);
  setCoins(1200);
  tap("stage1");
  tap("unlock4");
  const auto unlocks = std::get<engine::Record>(headless.store().read("levelUnl1"));
  EXPECT_EQ(std::get<double>(unlocks.at("unlock4")), 2500);
  EXPECT_EQ(std::get<double>(unlocks.at("unlock6C")), 2500);
  // A lock not yet bought keeps its height as text, while a bought one holds a number.
  EXPECT_EQ(std::get<std::string>(unlocks.at("unlock2")), "320");
  tap("menu1a");
  EXPECT_EQ(object("unlock2C").y, 2500);
  // Only the plain cover has gone; the priced lock beneath still has to be bought.
  EXPECT_EQ(object("unlock1C").y, 610);
  headless.restart();
  reachMainMenu();
  tap("stage1");
  EXPECT_EQ(object("unlock4").y, 2500);
  EXPECT_EQ(object("unlock2").y, 320);
}

TEST_F(Unlocks, ThePurseTextFollowsAPurchaseInTheNextTick) {
  reachMainMenu();
  setCoins(450);
  tap("stage1");
  headless.tick();
  EXPECT_EQ(text("money_txt"), "450");
  tap("unlock2");
  headless.tick();
  EXPECT_EQ(text("money_txt"), "150");
}

}  // namespace
