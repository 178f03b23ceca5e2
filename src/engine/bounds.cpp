/*
 * Measures nodes by joining the rectangles of their own drawings with those of their children,
 * each carried through the transforms into one target space. The public measures differ in the
 * starting transform and in whether bleed counts, and the size setters work backwards from the
 * untransformed content.
 */
#include "engine/bounds.h"

#include <cmath>

#include "engine/text.h"
#include "engine/transform.h"

namespace engine {

Rect ownBounds(const Node& node) {
  Rect r;
  for (const DrawItem& item : node.graphics) {
    if (!item.path) continue;
    Rect b = item.path->bounds();
    // An empty path has no edges, so it must not be widened by its stroke.
    if (b.empty) continue;
    if (item.stroke) {
      // Half the stroke lies outside the path: a width of 86 adds 43 on each side.
      const double h = item.stroke->width / 2;
      b = Rect::of(b.x - h, b.y - h, b.width + 2 * h, b.height + 2 * h);
    }
    r.include(b);
  }
  if (node.kind() == NodeKind::Text) {
    const auto& t = static_cast<const Text&>(node);
    r.include(Rect::of(0, 0, t.boxWidth, t.boxHeight));
  }
  return r;
}

Rect subtreeBounds(const Node& node, const Affine& toSpace) {
  Rect r = toSpace.applyToRect(ownBounds(node));
  for (const NodePtr& c : node.children()) {
    // A mask only clips, and bleed is spill that must not alter a node's size.
    if (c->isMask() || c->bleed) continue;
    r.include(subtreeBounds(*c, toSpace * localTransform(*c)));
  }
  return r;
}

Rect drawnBounds(const Node& node, const Affine& toSpace) {
  Rect r = toSpace.applyToRect(ownBounds(node));
  for (const NodePtr& c : node.children()) {
    if (c->isMask()) continue;
    r.include(drawnBounds(*c, toSpace * localTransform(*c)));
  }
  return r;
}

Rect contentBounds(const Node& node) { return subtreeBounds(node, Affine{}); }

Rect boundsInParent(const Node& node) { return subtreeBounds(node, localTransform(node)); }

Rect screenBounds(const Node& node) { return subtreeBounds(node, globalTransform(node)); }

double width(const Node& node) { return boundsInParent(node).width; }
double height(const Node& node) { return boundsInParent(node).height; }

void setWidth(Node& node, double value) {
  // Measured without the node's own scale, so repeated calls do not compound: content 50 wide set
  // to 100 gives scale 2 each time.
  const Rect inner = contentBounds(node);
  if (inner.empty || inner.width == 0) return;
  node.scaleX = value / inner.width;
}

void setHeight(Node& node, double value) {
  const Rect inner = contentBounds(node);
  if (inner.empty || inner.height == 0) return;
  node.scaleY = value / inner.height;
}

}  // namespace engine
