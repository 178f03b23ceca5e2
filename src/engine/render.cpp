#include "engine/render.h"

#include "engine/bounds.h"
#include "engine/input.h"
#include "engine/transform.h"

namespace engine {
namespace {

const Rect kView = Rect::of(0, 0, kScreenWidth, kScreenHeight);

void collectMaskPaths(const Node& node, const Affine& toScreen,
                      std::vector<std::pair<Affine, const Path*>>& out) {
  for (const DrawItem& item : node.graphics) {
    if (item.path && item.fill) out.emplace_back(toScreen, item.path.get());
  }
  for (const NodePtr& c : node.children()) collectMaskPaths(*c, toScreen * localTransform(*c), out);
}

void drawNode(const Node& node, const Affine& toScreen, Canvas& canvas) {
  if (!node.visible || node.isMask() || node.alpha <= 0) return;
  const Node* mask = node.mask();
  const bool grouped = node.alpha < 1;
  if (mask) {
    std::vector<std::pair<Affine, const Path*>> paths;
    collectMaskPaths(*mask, globalTransform(*mask), paths);
    canvas.save();
    canvas.clipTo(paths);
  }
  if (grouped) canvas.beginGroup(node.alpha);

  if (!node.graphics.empty() || node.kind() == NodeKind::Text) {
    canvas.setTransform(toScreen);
    for (const DrawItem& item : node.graphics) {
      if (!item.path) continue;
      if (item.fill) canvas.fillPath(*item.path, *item.fill);
      if (item.stroke) canvas.strokePath(*item.path, *item.stroke);
    }
    if (node.kind() == NodeKind::Text) canvas.drawText(static_cast<const Text&>(node));
  }
  const bool isRoot = node.parent() == nullptr;
  for (const NodePtr& c : node.children()) {
    const Affine childToScreen = toScreen * localTransform(*c);
    // Panels wait far off screen: a placed object wholly outside the view is skipped.
    if (isRoot && !c->mask() && !subtreeBounds(*c, childToScreen).overlaps(kView)) continue;
    drawNode(*c, childToScreen, canvas);
  }

  if (grouped) canvas.endGroup();
  if (mask) canvas.restore();
}

}  // namespace

void renderTree(const Node& root, Canvas& canvas) { drawNode(root, localTransform(root), canvas); }

}  // namespace engine
