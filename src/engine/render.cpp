#include "engine/render.h"

#include <algorithm>

#include "engine/bounds.h"
#include "engine/digest.h"
#include "engine/frame_digest.h"
#include "engine/logical_screen.h"
#include "engine/transform.h"

namespace engine {
namespace {

const Rect kScreen = Rect::of(0, 0, kScreenWidth, kScreenHeight);

Rect intersection(const Rect& a, const Rect& b) {
  if (!a.overlaps(b)) return Rect::of(0, 0, 0, 0);
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  return Rect::of(l, t, std::min(a.right(), b.right()) - l, std::min(a.bottom(), b.bottom()) - t);
}

// A text's glyphs may stand out of its box by up to a line, so culling gives them that room.
Rect ownInkBounds(const Node& node, const Affine& toScreen) {
  Rect own = ownBounds(node);
  if (node.kind() == NodeKind::Text && !own.empty) {
    const double spill = static_cast<const Text&>(node).style.size;
    own = Rect::of(own.x - spill, own.y - spill, own.width + 2 * spill, own.height + 2 * spill);
  }
  return toScreen.applyToRect(own);
}

Rect inkBounds(const Node& node, const Affine& toScreen) {
  Rect r = ownInkBounds(node, toScreen);
  for (const NodePtr& c : node.children()) {
    if (c->isMask()) continue;
    r.include(inkBounds(*c, toScreen * localTransform(*c)));
  }
  return r;
}

// The same for what is drawn alone: hidden, clear and mask subtrees draw nothing.
Rect drawnInkBounds(const Node& node, const Affine& toScreen) {
  Rect r = ownInkBounds(node, toScreen);
  for (const NodePtr& c : node.children()) {
    if (c->isMask() || !c->visible || c->alpha <= 0) continue;
    r.include(drawnInkBounds(*c, toScreen * localTransform(*c)));
  }
  return r;
}

void collectMaskPaths(const Node& node, const Affine& toScreen, std::vector<std::pair<Affine, const Path*>>& out) {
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
  const Rect b = drawnBounds(node, toScreen);
  Path box;
  box.rect(b.x - 2, b.y - 2, b.width + 4, b.height + 4);
  canvas.save();
  canvas.clipTo({{Affine{}, &box}});
  canvas.beginGroup(node.alpha);
}

bool itemReaches(const DrawItem& item, const Affine& toScreen, const Rect& reach) {
  Rect b = item.path->bounds();
  if (b.empty) return false;
  if (item.stroke) {
    const double h = item.stroke->width / 2;
    b = Rect::of(b.x - h, b.y - h, b.width + 2 * h, b.height + 2 * h);
  }
  return toScreen.applyToRect(b).overlaps(reach);
}

// Culling leaves a unit of room, as curves bulge a little past their flattened bounds.
Rect widened(const Rect& view) { return Rect::of(view.x - 1, view.y - 1, view.width + 2, view.height + 2); }

// Where drawing goes: the canvas, and for a layer being drawn the map from the screen into its
// root's own space, in which the layer is drawn so that it comes out the same wherever it stands.
struct Walk {
  Canvas& canvas;
  const Affine* fromScreen = nullptr;
  const TreeSurvey* survey = nullptr;  // for the screen objects, the root's children
};

void drawNode(const Node& node, const Affine& toSpace, const Walk& walk, const Rect& visible, bool asLayer,
              bool childrenAsLayers);

// The node's own geometry and its children, its opacity folded into the paints when below 1.
void drawContent(const Node& node, const Affine& toSpace, const Walk& walk, const Rect& reach, double fold,
                 bool childrenAsLayers, size_t firstChild = 0) {
  Canvas& canvas = walk.canvas;
  if (firstChild == 0 && (!node.graphics.empty() || node.kind() == NodeKind::Text)) {
    canvas.setTransform(toSpace);
    for (const DrawItem& item : node.graphics) {
      if (!item.path || !itemReaches(item, toSpace, reach)) continue;
      if (fold < 1) {
        paintFaded(item, fold, canvas);
        continue;
      }
      if (item.fill) canvas.fillPath(*item.path, *item.fill);
      if (item.stroke) canvas.strokePath(*item.path, *item.stroke);
    }
    if (node.kind() == NodeKind::Text) canvas.drawText(static_cast<const Text&>(node));
  }
  for (size_t i = firstChild; i < node.children().size(); ++i) {
    const Node* c = node.children()[i].get();
    if (!c->visible || c->isMask() || c->alpha <= 0) continue;
    const Affine childToSpace = toSpace * localTransform(*c);
    // Hidden panels wait far off screen, and most of a big scene lies outside the scope.
    const ScreenPiece* surveyed = childrenAsLayers && walk.survey ? walk.survey->find(c) : nullptr;
    if (!c->mask() && !(surveyed ? surveyed->ink : inkBounds(*c, childToSpace)).overlaps(reach)) continue;
    drawNode(*c, childToSpace, walk, reach, childrenAsLayers, false);
  }
}

// How a node is offered as a layer, `ink` its inkBounds on the screen and `parts` its content's
// parts, which the request points at.
LayerRequest layerRequest(const Node& node, const Affine& toScreen, const Rect& ink, const Rect& reach,
                          const ContentParts& parts) {
  LayerRequest request;
  request.id = node.id();
  request.content = parts.whole();
  request.ownContent = parts.own;
  request.childContents = &parts.children;
  request.toScreen = toScreen;
  request.bounds = ink;
  request.needed = intersection(reach, request.bounds);
  request.alpha = node.alpha;
  return request;
}

// A screen object's subtree as its layer's content, drawn in its root's own space.
class SubtreeContent final : public LayerContent {
 public:
  SubtreeContent(const Node& node, const ScreenPiece& piece, Canvas& canvas)
      : node_(node), piece_(piece), canvas_(canvas) {}
  void draw(const Rect& kept, std::size_t firstChild) const override {
    const Affine fromScreen = piece_.layer.toScreen.inverted();
    drawContent(node_, Affine{}, Walk{canvas_, &fromScreen}, kept, 1, false, firstChild);
  }

 private:
  const Node& node_;
  const ScreenPiece& piece_;
  Canvas& canvas_;
};

// True when the canvas showed the node as a layer (composited, or drawn into and composited).
bool drawAsLayer(const Node& node, Canvas& canvas, const ScreenPiece* surveyed) {
  if (!surveyed || !surveyed->offered) return false;
  return canvas.showLayer(*surveyed, SubtreeContent(node, *surveyed, canvas));
}

// What of `sight` (the frame's view) a node can reach: a layer keeps that much of it, whichever
// band of the frame asks first.
Rect sightOf(const Node& node, const Rect& sight) {
  const Node* mask = node.mask();
  return mask ? intersection(sight, screenBounds(*mask)) : sight;
}

// `visible` is the part of the drawing space that drawing can still reach (the view, narrowed by
// masks). A layer is offered only for a node with children: a lone shape costs no more to draw.
void drawNode(const Node& node, const Affine& toSpace, const Walk& walk, const Rect& visible, bool asLayer,
              bool childrenAsLayers) {
  if (!node.visible || node.isMask() || node.alpha <= 0) return;
  Canvas& canvas = walk.canvas;
  const Node* mask = node.mask();
  Rect reach = visible;
  if (mask) {
    const Affine maskToSpace = walk.fromScreen ? *walk.fromScreen * globalTransform(*mask) : globalTransform(*mask);
    std::vector<std::pair<Affine, const Path*>> paths;
    collectMaskPaths(*mask, maskToSpace, paths);
    canvas.save();
    canvas.clipTo(paths);
    reach = intersection(reach, subtreeBounds(*mask, maskToSpace));
  }
  const ScreenPiece* surveyed = asLayer && walk.survey ? walk.survey->find(&node) : nullptr;
  if (!asLayer || node.children().empty() || !drawAsLayer(node, canvas, surveyed)) {
    const bool faded = node.alpha < 1;
    const bool folded = faded && paintsOnce(node);
    const bool grouped = faded && !folded;
    if (grouped) beginBoundedGroup(node, toSpace, canvas);
    drawContent(node, toSpace, walk, reach, folded ? node.alpha : 1, childrenAsLayers);
    if (grouped) {
      canvas.endGroup();
      canvas.restore();
    }
  }
  if (mask) canvas.restore();
}

void renderWalk(const Node& root, Canvas& canvas, const Rect& view, const Rect& area, const TreeSurvey* survey) {
  const Rect sight = widened(view);
  drawNode(root, localTransform(root), Walk{canvas, nullptr, survey}, intersection(area, sight), false, true);
}

}  // namespace

void renderTree(const Node& root, Canvas& canvas) { renderTree(root, canvas, kScreen, kScreen); }

void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area) {
  renderWalk(root, canvas, view, area, nullptr);
}

void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area, const TreeSurvey& survey) {
  renderWalk(root, canvas, view, area, &survey);
}

ScreenPiece& TreeSurvey::add(const Node* node) {
  ScreenPiece& piece = pieces_[node->id()];
  order_.push_back(&piece);
  return piece;
}

void surveyTree(const Node& root, const Rect& view, TreeSurvey& survey) {
  if (!root.visible || root.isMask() || root.alpha <= 0) return;
  const Rect sight = widened(view);
  const Affine toScreen = localTransform(root);
  const std::uint64_t placement = placementDigest(root);
  const bool hides = root.alpha >= 1 && !root.mask();
  const auto lookOf = [&](std::uint64_t own) { return Digest{}.add(placement).add(own).value(); };
  const std::vector<NodePtr>& children = root.children();
  for (size_t i = children.size(); i-- > 0;) {
    const Node& c = *children[i];
    if (!c.visible || c.isMask() || c.alpha <= 0) continue;
    const Affine childToScreen = toScreen * localTransform(c);
    ScreenPiece& piece = survey.add(&c);
    piece.offered = false;
    piece.ink = inkBounds(c, childToScreen);
    const Rect reach = sightOf(c, sight);
    piece.id = c.id();
    // A subtree's digest is found once, for its look and its layer alike.
    std::uint64_t content = 0;
    if (c.children().empty()) {
      content = contentDigest(c);
    } else {
      contentParts(c, piece.parts);
      content = piece.parts.whole();
    }
    piece.look = lookOf(childPartDigest(c, content));
    piece.hides = hides;
    // What lies outside the view is never drawn: it keeps an empty box and is offered no layer.
    const Rect ink = drawnInkBounds(c, childToScreen);
    const bool shows = !ink.empty && ink.overlaps(reach);
    piece.bounds = shows ? intersection(reach, ink) : Rect{};
    const Node* mask = c.mask();
    piece.masked = mask != nullptr;
    piece.clip.clear();
    if (mask) collectMaskPaths(*mask, globalTransform(*mask), piece.clip);
    if (shows && !c.children().empty()) {
      piece.layer = layerRequest(c, childToScreen, piece.ink, reach, piece.parts);
      piece.offered = true;
    }
  }
  if (!root.graphics.empty() || root.kind() == NodeKind::Text) {
    ScreenPiece& piece = survey.add(&root);
    piece.offered = false;
    piece.masked = false;
    piece.clip.clear();
    piece.hides = true;
    piece.id = root.id();
    piece.look = lookOf(ownContentDigest(root));
    piece.ink = ownInkBounds(root, toScreen);
    piece.bounds = intersection(sight, piece.ink);
  }
}

}  // namespace engine
