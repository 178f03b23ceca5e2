/*
 * Passes one list through the builders of the screen groups in turn and returns it. Nothing is
 * stored here, so each call builds the list anew.
 */
#include "assets/catalog/placed_objects.h"

#include "assets/bonus/bonus_objects.h"
#include "assets/screens/screens.h"
#include "assets/select/stage_select.h"
#include "assets/stages/stage_objects.h"

namespace assets {

std::vector<engine::PlacedObjectDef> placedObjects() {
  std::vector<engine::PlacedObjectDef> defs;
  addIntroObjects(defs);
  addSharedMenuObjects(defs);
  addMainMenuObjects(defs);
  addCategoryMenuObjects(defs);
  addStageSelectObjects(defs);
  addStageObjects(defs);
  addBonusObjects(defs);
  return defs;
}

}  // namespace assets
