#pragma once
// Digests of what a display tree draws, so that a back end can tell an unchanged frame or
// subtree without drawing it.

#include <cstdint>
#include <vector>

#include "engine/node.h"

namespace engine {

// Everything the node's subtree draws in the node's own space: geometry, paints, texts and the
// children with their transforms, opacity, visibility and masks. The node's own transform,
// opacity, visibility and mask are left out, since a layer can be moved or faded as a whole.
std::uint64_t contentDigest(const Node& node);
// The parts a subtree's content is made of: the node's own geometry and text, and each child
// (its placement and content) in order; a layer that kept the first children can tell that the
// only change is children added on top.
struct ContentParts {
  std::uint64_t own = 0;
  std::vector<std::uint64_t> children;
  // One digest of the parts: the node's contentDigest.
  std::uint64_t whole() const;
};
void contentParts(const Node& node, ContentParts& out);
// The node's own geometry and text alone (ContentParts::own).
std::uint64_t ownContentDigest(const Node& node);
// A child as its parent's parts list it, from the child's contentDigest, so that a caller that
// has it does not walk the child's subtree again.
std::uint64_t childPartDigest(const Node& child, std::uint64_t content);
// A node's own placement: transform, opacity, visibility and its mask with both their places.
std::uint64_t placementDigest(const Node& node);
// Everything the tree below root draws on the screen, root's own placement included.
std::uint64_t drawnDigest(const Node& root);

// Remembers the last frame a back end presented.
class FrameWatch {
 public:
  // True when the frame would differ from the last one this answered true for: the trees draw
  // something else or the frame's pixel size changed. The first call is always true.
  bool changed(const Node& root, const Node* overlay, int pixelWidth, int pixelHeight);
  // The next call answers true whatever it finds (the presented pixels were lost).
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  std::uint64_t last_ = 0;
};

}  // namespace engine
