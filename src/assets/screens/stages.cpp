/*
 * Leaves the list it is given unchanged, adding no objects.
 */
#include "assets/screens/screens.h"

namespace assets {

void addStageObjects(std::vector<engine::PlacedObjectDef>&) {}

}  // namespace assets
