#include "engine/render.h"

#include <algorithm>

#include "engine/bounds.h"
#include "engine/input.h"
#include "engine/transform.h"

namespace engine {
namespace {

const Rect kView = Rect::of(0, 0, kScreenWidth, kScreenHeight);

Rect intersection(const Rect& a, const Rect& b) {
  if (!a.overlaps(b)) return Rect::of(0, 0, 0, 0);
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  return Rect::of(l, t, std::min(a.right(), b.right()) - l, std::min(a.bottom(), b.bottom()) - t);
}

void collectMaskPaths(const Node& node, const Affine& toScreen,
                      std::vector<std::pair<Affine, const Path*>>& out) {
  for (const DrawItem& item : node.graphics) {
    if (item.path && item.fill) out.emplace_back(toScreen, item.path.get());
  }
  for (const NodePtr& c : node.children()) collectMaskPaths(*c, toScreen * localTransform(*c), out);
}

// A leaf that paints once needs no group: its opacity goes straight into its paint.
bool paintsOnce(const Node& node) {
  if (!node.children().empty() || node.kind() == NodeKind::Text || node.graphics.size() != 1) return false;
  const DrawItem& item = node.graphics.front();
  return item.path && (item.fill.has_value() != item.stroke.has_value());
}

void paintFaded(const DrawItem& item, double alpha, Canvas& canvas) {
  if (item.fill) {
    Fill fill = *item.fill;
    fill.color.a *= alpha;
    if (fill.gradient) {
      fill.gradient->start.a *= alpha;
      fill.gradient->end.a *= alpha;
    }
    canvas.fillPath(*item.path, fill);
  }
  if (item.stroke) {
    Stroke stroke = *item.stroke;
    stroke.color.a *= alpha;
    canvas.strokePath(*item.path, stroke);
  }
}

// A group is composited at the size of the clip, so it is first narrowed to the node's box.
void beginBoundedGroup(const Node& node, const Affine& toScreen, Canvas& canvas) {
  const Rect b = subtreeBounds(node, toScreen);
  Path box;
  box.rect(b.x - 2, b.y - 2, b.width + 4, b.height + 4);
  canvas.save();
  canvas.clipTo({{Affine{}, &box}});
  canvas.beginGroup(node.alpha);
}

// `visible` is the part of the screen that drawing can still reach (the view, narrowed by masks).
void drawNode(const Node& node, const Affine& toScreen, Canvas& canvas, const Rect& visible) {
  if (!node.visible || node.isMask() || node.alpha <= 0) return;
  const Node* mask = node.mask();
  const bool faded = node.alpha < 1;
  const bool folded = faded && paintsOnce(node);
  const bool grouped = faded && !folded;
  Rect reach = visible;
  if (mask) {
    std::vector<std::pair<Affine, const Path*>> paths;
    collectMaskPaths(*mask, globalTransform(*mask), paths);
    canvas.save();
    canvas.clipTo(paths);
    reach = intersection(reach, screenBounds(*mask));
  }
  if (grouped) beginBoundedGroup(node, toScreen, canvas);

  if (!node.graphics.empty() || node.kind() == NodeKind::Text) {
    canvas.setTransform(toScreen);
    for (const DrawItem& item : node.graphics) {
      if (!item.path) continue;
      if (folded) {
        paintFaded(item, node.alpha, canvas);
        continue;
      }
      if (item.fill) canvas.fillPath(*item.path, *item.fill);
      if (item.stroke) canvas.strokePath(*item.path, *item.stroke);
    }
    if (node.kind() == NodeKind::Text) canvas.drawText(static_cast<const Text&>(node));
  }
  for (const NodePtr& c : node.children()) {
    const Affine childToScreen = toScreen * localTransform(*c);
    // Hidden panels wait far off screen, and most of a big scene lies outside the scope.
    if (!c->mask() && !subtreeBounds(*c, childToScreen).overlaps(reach)) continue;
    drawNode(*c, childToScreen, canvas, reach);
  }

  if (grouped) {
    canvas.endGroup();
    canvas.restore();
  }
  if (mask) canvas.restore();
}

}  // namespace

void renderTree(const Node& root, Canvas& canvas) { drawNode(root, localTransform(root), canvas, kView); }

}  // namespace engine
