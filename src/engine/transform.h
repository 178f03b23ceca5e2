#pragma once
#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// The node's own transform in its parent's space.
Affine localTransform(const Node& node);
// From the node's space to the screen (through every ancestor, the root included).
Affine globalTransform(const Node& node);
Vec2 localToGlobal(const Node& node, Vec2 p);
Vec2 globalToLocal(const Node& node, Vec2 p);

}  // namespace engine
