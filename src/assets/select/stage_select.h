#pragma once
// The placed objects of the stage-select screens.

#include <vector>

#include "engine/screens.h"

namespace assets {

// The stage-select screens "kateg1" to "kateg4"; "kateg5" is the bonus range's.
void addStageSelectObjects(std::vector<engine::PlacedObjectDef>& defs);

}  // namespace assets
