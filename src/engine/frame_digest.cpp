/*
 * Folds what a display tree draws into 64-bit digests, so that equal digests stand for an
 * unchanged picture. A node's digest takes its own geometry and text, then its children in order,
 * each with its placement and content. Hidden children add only a fixed mark. FrameWatch compares
 * the digest of a whole frame with the last one it reported as changed.
 */
#include "engine/frame_digest.h"

#include <functional>
#include <string_view>

#include "engine/digest.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace engine {
namespace {

void addColor(Digest& d, const Color& c) { d.add(c.r).add(c.g).add(c.b).add(c.a); }

void addAffine(Digest& d, const Affine& m) { d.add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }

void addItem(Digest& d, const DrawItem& item) {
  d.add(item.path ? item.path->digest() : std::uint64_t{0});
  // Presence flags go in ahead of the optional parts, so that a missing fill or stroke cannot read
  // like the values of the next part.
  d.add(item.fill.has_value());
  if (item.fill) {
    addColor(d, item.fill->color);
    d.add(static_cast<std::uint64_t>(item.fill->rule));
    d.add(item.fill->gradient.has_value());
    if (const auto& g = item.fill->gradient) {
      d.add(g->from.x).add(g->from.y).add(g->to.x).add(g->to.y);
      addColor(d, g->start);
      addColor(d, g->end);
    }
  }
  d.add(item.stroke.has_value());
  if (item.stroke) {
    addColor(d, item.stroke->color);
    d.add(item.stroke->width);
  }
}

void addText(Digest& d, const Text& t) {
  // The standard promises equal std::hash results only within one run of the program, so these
  // digests must not be stored and compared with those of a later run.
  d.add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(t.text)));
  d.add(static_cast<std::uint64_t>(t.text.size()));
  d.add(t.boxWidth).add(t.boxHeight).add(t.style.size);
  addColor(d, t.style.color);
  d.add(static_cast<std::uint64_t>(t.style.align)).add(t.style.bold);
}

bool drawn(const Node& n) { return n.visible && !n.isMask() && n.alpha > 0; }

// Declared ahead because the two call each other: a placement includes the digest of its mask's
// subtree, and a subtree's digest includes its children's placements.
std::uint64_t digestOf(const Node& node, bool asMask);

// A mask clips in screen space, so its whole placement counts, and so does the masked node's:
// a layer that holds a masked node is drawn again once either moves.
void addPlacement(Digest& d, const Node& n) {
  d.add(n.x).add(n.y).add(n.scaleX).add(n.scaleY).add(n.rotation).add(n.alpha);
  d.add(n.visible).add(n.isMask());
  const Node* mask = n.mask();
  d.add(mask != nullptr);
  if (mask) {
    // A mask clips with every filled path below it, hidden or not.
    d.add(digestOf(*mask, true));
    addAffine(d, globalTransform(*mask));
    addAffine(d, globalTransform(n));
  }
}

std::uint64_t ownDigest(const Node& node) {
  Digest d;
  d.add(static_cast<std::uint64_t>(node.kind()));
  d.add(static_cast<std::uint64_t>(node.graphics.size()));
  for (const DrawItem& item : node.graphics) addItem(d, item);
  if (node.kind() == NodeKind::Text) addText(d, static_cast<const Text&>(node));
  return d.value();
}

// A child as its parent's content sees it, `content` its digest. A child that draws nothing
// counts only as such until it draws again.
std::uint64_t childDigestOf(const Node& c, bool counts, std::uint64_t content) {
  Digest d;
  d.add(counts);
  // Stopping here keeps changes in a hidden child from counting: at alpha 0, a move from x 10 to x
  // 20 leaves the parent's digest as it was.
  if (!counts) return d.value();
  addPlacement(d, c);
  d.add(content);
  return d.value();
}

std::uint64_t childDigest(const Node& c, bool asMask) {
  const bool counts = asMask || drawn(c);
  // The subtree of a child that does not count is not walked at all; the 0 passed for it is never
  // read.
  return childDigestOf(c, counts, counts ? digestOf(c, asMask) : 0);
}

// The order of the folds here has to match ContentParts::whole(): own digest, number of children,
// then each child. If one changes without the other, whole() no longer equals contentDigest.
std::uint64_t digestOf(const Node& node, bool asMask) {
  Digest d;
  d.add(ownDigest(node));
  d.add(static_cast<std::uint64_t>(node.children().size()));
  for (const NodePtr& c : node.children()) d.add(childDigest(*c, asMask));
  return d.value();
}

}  // namespace

std::uint64_t contentDigest(const Node& node) { return digestOf(node, false); }

std::uint64_t ownContentDigest(const Node& node) { return ownDigest(node); }

std::uint64_t childPartDigest(const Node& child, std::uint64_t content) {
  // Applies the same test as childDigest does outside masks, so the result equals the entry that
  // contentParts lists for this child.
  return childDigestOf(child, drawn(child), content);
}

void contentParts(const Node& node, ContentParts& out) {
  out.own = ownDigest(node);
  out.children.clear();
  for (const NodePtr& c : node.children()) out.children.push_back(childDigest(*c, false));
}

std::uint64_t ContentParts::whole() const {
  Digest d;
  d.add(own);
  d.add(static_cast<std::uint64_t>(children.size()));
  for (const std::uint64_t c : children) d.add(c);
  return d.value();
}

std::uint64_t placementDigest(const Node& node) {
  Digest d;
  addPlacement(d, node);
  return d.value();
}

std::uint64_t drawnDigest(const Node& root) {
  Digest d;
  // Root's placement counts even while root is hidden, unlike a child's, so moving a hidden root
  // still changes the digest. What lies below it counts only once it is drawn.
  addPlacement(d, root);
  if (drawn(root)) d.add(contentDigest(root));
  return d.value();
}

bool FrameWatch::changed(const Node& root, const Node* overlay, int pixelWidth, int pixelHeight) {
  Digest d;
  d.add(drawnDigest(root));
  d.add(overlay != nullptr);
  if (overlay) d.add(drawnDigest(*overlay));
  // The trees are measured in logical units, so a resize would not show in their digests; the
  // pixel size has to be added on its own.
  d.add(static_cast<std::uint64_t>(pixelWidth)).add(static_cast<std::uint64_t>(pixelHeight));
  // The known_ flag is needed because any 64-bit value, the initial 0 included, could be a real
  // digest.
  if (known_ && d.value() == last_) return false;
  known_ = true;
  last_ = d.value();
  return true;
}

}  // namespace engine
