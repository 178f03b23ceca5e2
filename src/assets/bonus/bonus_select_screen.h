#pragma once
// The bonus category screen "kateg5": its four stage cards with their best results and medals,
// and the info panels that explain each stage.

#include <vector>

#include "engine/screens.h"

namespace assets {

void addBonusSelectObjects(std::vector<engine::PlacedObjectDef>& defs);

}  // namespace assets
