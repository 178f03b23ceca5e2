#include "game/economy/purse.h"

#include "engine/text.h"
#include "game/save/stored_values.h"
#include "game/shell/game_root.h"

namespace game {

double coins(GameRoot& game) { return numberOf(game.save().field("levelC1", "coin1")).value_or(0); }

void showCoins(GameRoot& game) {
  if (engine::Text* text = engine::asText(game.find("money_txt"))) {
    text->text = showText(game.save().field("levelC1", "coin1"));
  }
}

}  // namespace game
