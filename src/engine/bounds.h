#pragma once
// Bounds of a node and its subtree, and width/height that scale a node to a size.

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// The node's own geometry (strokes and text boxes included) in its own space.
Rect ownBounds(const Node& node);
// The node's subtree in the space that `toSpace` maps the node's own space into; bleed below
// the node counts not.
Rect subtreeBounds(const Node& node, const Affine& toSpace);
// The same with the bleed: all that drawing the subtree may cover.
Rect drawnBounds(const Node& node, const Affine& toSpace);
// The subtree in the node's own space (before its own transform).
Rect contentBounds(const Node& node);
// In the parent's space, as width and height report it.
Rect boundsInParent(const Node& node);
Rect screenBounds(const Node& node);

double width(const Node& node);
double height(const Node& node);
// Scales the node so that its unrotated bounds take the size; empty content ignores it.
void setWidth(Node& node, double value);
void setHeight(Node& node, double value);

}  // namespace engine
