#pragma once
#include <string>

namespace game {

class GameRoot;

// The coin balance as held in memory (field coin1 of levelC1).
double coins(GameRoot& game);
// Writes the balance into the current screen's money_txt.
void showCoins(GameRoot& game);

}  // namespace game
