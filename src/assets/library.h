#pragma once
// Library objects that the game creates at run time (not placed by a screen).

#include "engine/node.h"

namespace assets {

// A bullet hole: a clip named "hole", about 10 units across, centred on its origin.
engine::NodePtr makeHole();

}  // namespace assets
