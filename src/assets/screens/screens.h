#pragma once
// The builders of each screen family's placed objects; the screen table joins them.

#include <vector>

#include "engine/screens.h"

namespace assets {

void addIntroObjects(std::vector<engine::PlacedObjectDef>& defs);
// Objects that span many screens: the options panel, the rewarded-video button, the coin
// display, the back and menu buttons of the menu screens.
void addSharedMenuObjects(std::vector<engine::PlacedObjectDef>& defs);
void addMainMenuObjects(std::vector<engine::PlacedObjectDef>& defs);
void addCategoryMenuObjects(std::vector<engine::PlacedObjectDef>& defs);
// The stage-select screens "kateg1" to "kateg5" (may stand empty until they are built).
void addStageSelectObjects(std::vector<engine::PlacedObjectDef>& defs);
// The stage screens (may stand empty until they are built).
void addStageObjects(std::vector<engine::PlacedObjectDef>& defs);
void addBonusObjects(std::vector<engine::PlacedObjectDef>& defs);  // "kateg5" and the stages "lev1e" to "lev4e"

}  // namespace assets
