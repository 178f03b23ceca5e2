#pragma once
// Finding a screen point that lies on a node's drawn geometry, for scripts that must touch it.

#include <optional>

#include "engine/geometry.h"
#include "engine/node.h"

namespace platform {

// The point of a fine grid over the node's screen bounds that lies on the node's shown geometry
// (hidden parts and masks are not drawn) nearest the bounds' centre; nothing when no grid
// point is drawn.
std::optional<engine::Vec2> drawnPointNearCentre(const engine::Node& node);

}  // namespace platform
