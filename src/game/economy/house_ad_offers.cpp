/*
 * Picks the offers the house ads may show from the saved lock positions that purchases write.
 */
#include "game/economy/house_ad_offers.h"

#include "assets/layout.h"
#include "game/kernel/game_root.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

bool bought(GameRoot& game, const char* lockField) {
  // A lock with no stored number counts as not bought, so its range stays on offer.
  const auto y = numberOf(game.save().field(save_keys::kLocksRecord, lockField));
  return y && *y == assets::layout::kLockGoneY;
}

}  // namespace

std::vector<assets::AdOffer> houseAdOffers(GameRoot& game) {
  std::vector<assets::AdOffer> offers;
  if (!bought(game, save_keys::kCategory4LockField)) offers.push_back(assets::AdOffer::LongRange);
  if (!bought(game, save_keys::kMenuLock1Field)) offers.push_back(assets::AdOffer::BonusRange);
  // Added without a test, so with all three ranges bought the list still holds Gold.
  offers.push_back(assets::AdOffer::Gold);
  if (!bought(game, save_keys::kCategory3LockField)) offers.push_back(assets::AdOffer::DuskRange);
  return offers;
}

}  // namespace game
