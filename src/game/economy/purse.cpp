/*
 * Reads the balance from the save at each call and keeps no copy, so showCoins displays what was
 * last written there.
 */
#include "game/economy/purse.h"

#include "assets/object_names.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {

// A missing or non-numeric field counts as 0, so callers can calculate with the result directly.
double coins(GameRoot& game) {
  return numberOf(game.save().field(save_keys::kPurseRecord, save_keys::kCoinsField)).value_or(0);
}

void showCoins(GameRoot& game) {
  setText(game, assets::names::kCoinsText,
          showText(game.save().field(save_keys::kPurseRecord, save_keys::kCoinsField)));
}

}  // namespace game
