#pragma once
// The placed objects of the scored stages.

#include <vector>

#include "engine/screens.h"

namespace assets {

// The stage screens of categories 1 to 4.
void addStageObjects(std::vector<engine::PlacedObjectDef>& defs);

}  // namespace assets
