#pragma once
// What makes a closed stage tile read as closed. The game shows a closed tile at opacity 0.3,
// so an opaque card stands under every tile (the scenery no longer shows through it) and a
// padlock with the reason stands over each closed one, shown while its tile is faded.

#include <functional>

#include "engine/geometry.h"
#include "engine/node.h"

namespace assets::select {

// "select_backings": the cards under the tiles, at the tiles' centres.
engine::NodePtr makeTileBackings(const std::function<engine::Vec2(int stage)>& centreOf);
// "select_locks": the padlocks and reasons of stages 2 to 10 (stage 1 is always open).
engine::NodePtr makeTileLocks(const std::function<engine::Vec2(int stage)>& centreOf);

}  // namespace assets::select
