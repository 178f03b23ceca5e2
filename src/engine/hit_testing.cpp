/*
 * Answers which nodes lie under a screen point and whether two nodes' boxes meet. The point is
 * carried down the tree by multiplying transforms, then mapped back into each node's own space to
 * be tested against its fills, strokes and text box. One walk ignores visibility, one sees only
 * what is shown, and a third picks the node that takes the input, front to back. Children marked
 * as bleed are skipped in all three.
 */
#include "engine/hit_testing.h"

#include <cmath>

#include "engine/bounds.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace engine {
namespace {

// Projects p onto the line through a and b and clamps to the segment. With a (0,0) and b (10,0), p
// (5,3) gives t 0.5 and distance 3, while p (14,3) gives t 1.4, clamped to 1, and distance 5. A
// segment of no length measures to a.
double segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Winding number of the flattened path around p; every subpath closes for filling.
int winding(const Path& path, Vec2 p, int& crossings) {
  int wind = 0;
  crossings = 0;
  for (const Polyline& line : path.flattened()) {
    const auto& pts = line.points;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      // Counting an end at exactly p.y on one side only makes a ray through a shared corner count
      // properly instead of twice. It also leaves out level edges, so the division below never has
      // a zero divisor.
      if ((a.y <= p.y) != (b.y <= p.y)) {
        const double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (xCross > p.x) {
          wind += b.y > a.y ? 1 : -1;
          ++crossings;
        }
      }
    }
  }
  return wind;
}

bool strokeContains(const Path& path, double width, Vec2 p) {
  const double half = width / 2;
  for (const Polyline& line : path.flattened()) {
    const auto& pts = line.points;
    if (pts.size() == 1 && std::hypot(p.x - pts[0].x, p.y - pts[0].y) <= half) return true;
    const size_t segments = line.closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
      if (segmentDistance(p, pts[i], pts[(i + 1) % pts.size()]) <= half) return true;
    }
  }
  return false;
}

bool itemContains(const DrawItem& item, Vec2 p) {
  // The box test spares most points the walk over the edges. A stroke reaches half its width past
  // the path: a box from 0 to 100 with a stroke of 10 still takes points from -5 to 105.
  if (!item.path || !item.path->bounds().contains(p)) {
    if (!item.stroke || !item.path) return false;
    const Rect b = item.path->bounds();
    const double h = item.stroke->width / 2;
    if (!Rect::of(b.x - h, b.y - h, b.width + 2 * h, b.height + 2 * h).contains(p)) return false;
  }
  if (item.fill) {
    int crossings = 0;
    const int wind = winding(*item.path, p, crossings);
    // Two nested squares drawn in the same direction show the difference: a point in the inner one
    // has 2 crossings and winding 2, so it is outside under EvenOdd and inside otherwise.
    const bool inside = item.fill->rule == FillRule::EvenOdd ? (crossings % 2) == 1 : wind != 0;
    if (inside) return true;
  }
  return item.stroke && strokeContains(*item.path, item.stroke->width, p);
}

// A transform without an inverse squashes the node and everything below it to no area.
bool coversNothing(const Affine& toScreen) { return toScreen.determinant() == 0; }

bool subtreeContains(const Node& node, const Affine& toScreen, Vec2 p) {
  // Without this check the all-zero inverse would send every point to (0,0), and a shape covering
  // its own origin would be hit from anywhere.
  if (coversNothing(toScreen)) return false;
  const Affine inv = toScreen.inverted();
  if (ownGeometryContains(node, inv.apply(p))) return true;
  for (const NodePtr& c : node.children()) {
    if (!c->bleed && subtreeContains(*c, toScreen * localTransform(*c), p)) return true;
  }
  return false;
}

// Input sees only what is shown: invisible and mask nodes drop out with their subtrees.
bool shownSubtreeContains(const Node& node, const Affine& toScreen, Vec2 p) {
  if (!node.visible || node.isMask() || coversNothing(toScreen)) return false;
  if (ownGeometryContains(node, toScreen.inverted().apply(p))) return true;
  for (const NodePtr& c : node.children()) {
    if (!c->bleed && shownSubtreeContains(*c, toScreen * localTransform(*c), p)) return true;
  }
  return false;
}

Node* targetIn(Node& node, const Affine& toScreen, Vec2 p) {
  if (!node.visible || node.isMask() || coversNothing(toScreen)) return nullptr;
  const bool canTake = node.isEventTarget() && node.mouseEnabled;
  // With mouseChildren off the subtree answers as one piece: a hit on any shown part returns this
  // node, never a descendant.
  if (node.isEventTarget() && !node.mouseChildren) {
    return canTake && shownSubtreeContains(node, toScreen, p) ? &node : nullptr;
  }
  const auto& kids = node.children();
  // Later children are drawn on top, so the walk goes backwards and the frontmost hit wins.
  for (size_t i = kids.size(); i-- > 0;) {
    Node& c = *kids[i];
    if (c.bleed) continue;
    const Affine childToScreen = toScreen * localTransform(c);
    // A shape is never the target itself and hands its hit to this node. If this node cannot take
    // input, the shape blocks nothing and the search goes on behind it.
    if (c.kind() == NodeKind::Shape) {
      if (canTake && shownSubtreeContains(c, childToScreen, p)) return &node;
      continue;
    }
    if (Node* hit = targetIn(c, childToScreen, p)) return hit;
  }
  // The node's own graphics lie beneath its children, so they are tried last.
  if (canTake && ownGeometryContains(node, toScreen.inverted().apply(p))) return &node;
  return nullptr;
}

}  // namespace

bool ownGeometryContains(const Node& node, Vec2 local) {
  for (const DrawItem& item : node.graphics) {
    if (itemContains(item, local)) return true;
  }
  if (node.kind() == NodeKind::Text) {
    const auto& t = static_cast<const Text&>(node);
    return Rect::of(0, 0, t.boxWidth, t.boxHeight).contains(local);
  }
  return false;
}

bool pointTest(const Node& node, Vec2 screenPoint) { return subtreeContains(node, globalTransform(node), screenPoint); }

bool shownPointTest(const Node& node, Vec2 screenPoint) {
  // The walk below begins at the node itself, so a hidden or mask ancestor has to be ruled out
  // here.
  for (const Node* up = node.parent(); up; up = up->parent()) {
    if (!up->visible || up->isMask()) return false;
  }
  return shownSubtreeContains(node, globalTransform(node), screenPoint);
}

// Boxes that merely touch count as meeting, such as 0 to 10 and 10 to 20; an empty box meets
// nothing.
bool boxTest(const Node& a, const Node& b) { return screenBounds(a).overlaps(screenBounds(b)); }

Node* inputTarget(Node& root, Vec2 screenPoint) { return targetIn(root, localTransform(root), screenPoint); }

}  // namespace engine
