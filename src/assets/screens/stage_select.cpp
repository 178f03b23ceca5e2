/*
 * Adds no objects: the list passed in stays as it was.
 */
#include "assets/screens/screens.h"

namespace assets {

void addStageSelectObjects(std::vector<engine::PlacedObjectDef>&) {}

}  // namespace assets
