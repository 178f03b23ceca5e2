#pragma once
// The exact tests on drawn geometry: point test, box test and the input target under a point.

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// Whether the screen point lies on the drawn geometry of the node or any descendant
// (fills by their rule, strokes within half their width, text boxes). Alpha, visibility and
// masks play no part.
bool pointTest(const Node& node, Vec2 screenPoint);
// The point test on what is shown alone: the node and its ancestors visible and no mask, and
// within the subtree only visible geometry outside masks. Alpha still plays no part.
bool shownPointTest(const Node& node, Vec2 screenPoint);
// Whether the two nodes' screen bounding boxes overlap.
bool boxTest(const Node& a, const Node& b);
// Whether the point lies on this node's own geometry, the point given in the node's space.
bool ownGeometryContains(const Node& node, Vec2 localPoint);

// The topmost event target under the screen point, or null: invisible and mask nodes and
// their subtrees take no input, a mouseEnabled-false node lets its hits fall through, and a
// node with mouseChildren false takes the hits of its whole subtree.
Node* inputTarget(Node& root, Vec2 screenPoint);

}  // namespace engine
