#pragma once
// Every placed object of the artwork, gathered from the builders of each screen family.

#include <vector>

#include "engine/screens.h"

namespace assets {

// Every placed object definition of every screen, with spans and z-order.
std::vector<engine::PlacedObjectDef> placedObjects();

}  // namespace assets
