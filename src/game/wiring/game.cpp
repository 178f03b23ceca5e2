/*
 * Creates the game root from a runtime, its services and the three wiring functions.
 */
#include "game/wiring/game.h"

#include "game/wiring/wiring.h"

namespace game {

std::unique_ptr<GameRoot> makeGame(engine::Runtime& runtime, Services services) {
  const Wiring wiring{defineAllHandlers, attachObjectHooks, entryScript};
  return std::make_unique<GameRoot>(runtime, services, wiring);
}

}  // namespace game
