#pragma once
#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

// Draws the visible tree below root as the logical screen shows it: children over parents' own
// geometry, masks applied, mask nodes themselves left out, alpha composited per node. Each
// child of root that has children of its own is offered to the canvas as a layer.
void renderTree(const Node& root, Canvas& canvas);
// The same for a frame that shows `view` of the logical plane (the screen and the margins a
// wide window shows beside it), leaving out what cannot reach `area` of it (a band of the
// frame); the caller widens the area by whatever its antialiasing can spill.
void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area);
// Tells the canvas of each screen object the root's tree shows in `view`, from the topmost down:
// what it draws, where, and how it will be offered as a layer. The root's own geometry comes
// last, as a piece of its own.
void surveyTree(const Node& root, Canvas& canvas, const Rect& view);

}  // namespace engine
