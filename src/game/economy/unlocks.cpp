/*
 * Sells the locked ranges for coins and puts the lock overlays where the save says they belong. A
 * lock's state is just its saved y: a purchase sets it to kLockGoneY, and both the ownership test
 * and the placing of overlays read that value back.
 */
#include "game/economy/unlocks.h"

#include <vector>

#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/sounds/sound_names.h"
#include "engine/clip.h"
#include "game/economy/purse.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

struct Unlock {
  HandlerName handler;
  const char* overlay;
  double price;
  // The overlay's own field first.
  std::vector<const char*> freedFields;
};

using assets::numbers::kCategoryPrices;

// Prices are indexed from zero, so category 2 costs kCategoryPrices[1]. Buying category 4 also
// frees the main menu's second lock, which has no row of its own.
const Unlock kUnlocks[] = {
    {handlers::kUn2Click, "unlock2", kCategoryPrices[1], {save_keys::kCategory2LockField}},
    {handlers::kUn3Click, "unlock3", kCategoryPrices[2], {save_keys::kCategory3LockField}},
    {handlers::kUn4Click, "unlock4", kCategoryPrices[3], {save_keys::kCategory4LockField, save_keys::kMenuLock2Field}},
    {handlers::kUn1CClick, assets::names::kBonusLock1, assets::numbers::kBonusRangePrice, {save_keys::kMenuLock1Field}},
};

// The overlay stays on screen until its unlock animation carries it off, and takes taps till then.
bool bought(GameRoot& game, const Unlock& unlock) {
  return numberOf(game.save().field(save_keys::kLocksRecord, unlock.freedFields.front())) == assets::layout::kLockGoneY;
}

// The balance is compared with price - 1, which suits whole coins: at a price of 500, a purse of
// 500 is above 499 and buys, while 499 is refused.
void buy(GameRoot& game, const Unlock& unlock) {
  // Paid for once: a tap during the unlock animation must not charge the price again.
  if (bought(game, unlock)) return;
  engine::Clip* overlay = engine::asClip(game.find(unlock.overlay));
  // A purse of exactly the price buys.
  if (!storedGreater(game.save().field(save_keys::kPurseRecord, save_keys::kCoinsField), unlock.price - 1)) {
    game.playSound(assets::sounds::kLocked);
    if (overlay) overlay->play();
    return;
  }
  game.playSound(assets::sounds::kUnlock);
  // The overlay's name doubles as the frame label of its unlock animation.
  if (overlay) overlay->gotoAndPlay(std::string(unlock.overlay));
  engine::Record freed;
  for (const char* field : unlock.freedFields) freed[field] = assets::layout::kLockGoneY;
  // The new balance and the freed locks go to the save in one call, so neither is handed over
  // without the other.
  game.save().replacePair(save_keys::kPurseRecord, {{save_keys::kCoinsField, coins(game) - unlock.price}},
                          save_keys::kLocksRecord, freed);
}

void place(GameRoot& game, const char* overlay, const char* field) {
  engine::Node* node = game.find(overlay);
  if (!node) return;
  // Without a stored number the overlay keeps the y it already has.
  if (const auto y = numberOf(game.save().field(save_keys::kLocksRecord, field))) node->y = *y;
}

}  // namespace

void defineUnlockHandlers(GameRoot& game) {
  for (const Unlock& unlock : kUnlocks) {
    // The row can be captured by reference because kUnlocks has static storage.
    game.define(unlock.handler, [&game, &unlock] { buy(game, unlock); });
  }
  game.define(handlers::kMoneyRefresh1, [&game] { showCoins(game); });
  game.define(handlers::kMoneyRefresh2, [&game] { showCoins(game); });
}

void placeMainMenuLocks(GameRoot& game) {
  place(game, assets::names::kBonusLock1, save_keys::kMenuLock1Field);
  place(game, assets::names::kBonusLock2, save_keys::kMenuLock2Field);
}

void placeCategoryLocks(GameRoot& game) {
  place(game, "unlock2", save_keys::kCategory2LockField);
  place(game, "unlock3", save_keys::kCategory3LockField);
  place(game, "unlock4", save_keys::kCategory4LockField);
}

}  // namespace game
