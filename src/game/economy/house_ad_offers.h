#pragma once
// What the game's own ads may still offer the player: no range already bought.

#include <vector>

#include "assets/ads/house_ad_cards.h"

namespace game {

class GameRoot;

// The offers worth a card now, in the order the cards take turns; never empty.
std::vector<assets::AdOffer> houseAdOffers(GameRoot& game);

}  // namespace game
