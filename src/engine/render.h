#pragma once
#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

// Draws the visible tree below root: children over parents' own geometry, masks applied,
// mask nodes themselves left out, alpha composited per node.
void renderTree(const Node& root, Canvas& canvas);

}  // namespace engine
