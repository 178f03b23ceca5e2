#pragma once
// The placed objects of the bonus range.

#include <vector>

#include "engine/screens.h"

namespace assets {

// "kateg5" and the stages "lev1e" to "lev4e".
void addBonusObjects(std::vector<engine::PlacedObjectDef>& defs);

}  // namespace assets
