#pragma once
// The one way a back end makes the game: the kernel with every subsystem plugged in.

#include <memory>

#include "engine/runtime.h"
#include "game/kernel/game_root.h"
#include "game/kernel/services.h"

namespace game {

std::unique_ptr<GameRoot> makeGame(engine::Runtime& runtime, Services services);

}  // namespace game
