/*
 * Buys the ranges one after another and checks that each purchase takes its offer off the list of
 * house ads while the rest keep their order.
 */
#include "game/economy/house_ad_offers.h"

#include "game/stage_fixture.h"

namespace {

using assets::AdOffer;
using ::testing::ElementsAre;
using testing_support::StageFixture;

class HouseAdOffers : public StageFixture {};

// A bought range is never promoted again, wherever the player stands, the bonus range included.
TEST_F(HouseAdOffers, NeverPromoteARangeAlreadyBought) {
  reachMainMenu();
  EXPECT_THAT(game::houseAdOffers(game()),
              ElementsAre(AdOffer::LongRange, AdOffer::BonusRange, AdOffer::Gold, AdOffer::DuskRange));
  // 5000 coins cover all four locks, which cost 300, 700, 1200 and 1800, so no tap here is refused
  // for want of money.
  game().save().replace("levelC1", {{"coin1", 5000.0}});
  tap("stage1");
  for (const char* lock : {"unlock2", "unlock3"}) tap(lock);
  EXPECT_THAT(game::houseAdOffers(game()), ElementsAre(AdOffer::LongRange, AdOffer::BonusRange, AdOffer::Gold));
  tap("unlock4");
  tap("menu1a");
  tap("unlock1C");
  headless.tick(60);
  EXPECT_THAT(game::houseAdOffers(game()), ElementsAre(AdOffer::Gold));
  tap("bonus1");
  ASSERT_EQ(screen(), "kateg5");
  EXPECT_THAT(game::houseAdOffers(game()), ElementsAre(AdOffer::Gold));
}

}  // namespace
