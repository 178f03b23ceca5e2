#pragma once
// The builders of the menu screens' placed objects.

#include <vector>

#include "engine/screens.h"

namespace assets {

void addIntroObjects(std::vector<engine::PlacedObjectDef>& defs);
// Objects that span many screens: the options panel, the rewarded-video button, the coin
// display, the back and menu buttons of the menu screens.
void addSharedMenuObjects(std::vector<engine::PlacedObjectDef>& defs);
void addMainMenuObjects(std::vector<engine::PlacedObjectDef>& defs);
void addCategoryMenuObjects(std::vector<engine::PlacedObjectDef>& defs);

}  // namespace assets
