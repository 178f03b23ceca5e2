#include "game/economy/unlocks.h"

#include <vector>

#include "assets/layout.h"
#include "engine/clip.h"
#include "game/economy/purse.h"
#include "game/kernel/game_root.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

struct Unlock {
  const char* handler;
  const char* overlay;
  double price;
  std::vector<const char*> freedFields;
};

const Unlock kUnlocks[] = {
    {"un2Click", "unlock2", 300, {"unlock2"}},
    {"un3Click", "unlock3", 700, {"unlock3"}},
    {"un4Click", "unlock4", 1200, {"unlock4", "unlock6C"}},
    {"un1CClick", "unlock1C", 1800, {"unlock5C"}},
};

void buy(GameRoot& game, const Unlock& unlock) {
  engine::Clip* overlay = engine::asClip(game.find(unlock.overlay));
  // A purse of exactly the price buys.
  if (!storedGreater(game.save().field("levelC1", "coin1"), unlock.price - 1)) {
    game.playSound("Lock1");
    if (overlay) overlay->play();
    return;
  }
  game.playSound("Unlock1");
  if (overlay) overlay->gotoAndPlay(std::string(unlock.overlay));
  engine::Record freed;
  for (const char* field : unlock.freedFields) freed[field] = assets::layout::kLockGoneY;
  game.save().replacePair("levelC1", {{"coin1", coins(game) - unlock.price}}, "levelUnl1", freed);
}

void place(GameRoot& game, const char* overlay, const char* field) {
  engine::Node* node = game.find(overlay);
  if (!node) return;
  if (const auto y = numberOf(game.save().field("levelUnl1", field))) node->y = *y;
}

}  // namespace

void defineUnlockHandlers(GameRoot& game) {
  for (const Unlock& unlock : kUnlocks) {
    game.define(unlock.handler, [&game, &unlock] { buy(game, unlock); });
  }
  game.define("moneyRefresh1", [&game] { showCoins(game); });
  game.define("moneyRefresh2", [&game] { showCoins(game); });
}

void placeMainMenuLocks(GameRoot& game) {
  place(game, "unlock1C", "unlock5C");
  place(game, "unlock2C", "unlock6C");
}

void placeCategoryLocks(GameRoot& game) {
  place(game, "unlock2", "unlock2");
  place(game, "unlock3", "unlock3");
  place(game, "unlock4", "unlock4");
}

}  // namespace game
