#include "game/economy/purse.h"

#include "game/kernel/placed_objects.h"
#include "game/save/stored_values.h"

namespace game {

double coins(GameRoot& game) { return numberOf(game.save().field("levelC1", "coin1")).value_or(0); }

void showCoins(GameRoot& game) {
  setText(game, "money_txt", showText(game.save().field("levelC1", "coin1")));
}

}  // namespace game
