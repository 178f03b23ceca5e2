#pragma once
#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

// Draws the visible tree below root: children over parents' own geometry, masks applied,
// mask nodes themselves left out, alpha composited per node. Each child of root that has
// children of its own is offered to the canvas as a layer.
void renderTree(const Node& root, Canvas& canvas);
// The same, leaving out what cannot reach `area` of the logical screen (a band of the frame);
// the caller widens the area by whatever its antialiasing can spill.
void renderTree(const Node& root, Canvas& canvas, const Rect& area);

}  // namespace engine
