/*
 * Builds node-to-screen matrices by walking the parent chain, and maps points through them or
 * their inverse.
 */
#include "engine/transform.h"

namespace engine {

Affine localTransform(const Node& n) { return Affine::compose(n.x, n.y, n.scaleX, n.scaleY, n.rotation); }

Affine globalTransform(const Node& n) {
  Affine m = localTransform(n);
  // Ancestors multiply on the left, keeping the node's own transform innermost.
  for (const Node* p = n.parent(); p; p = p->parent()) m = localTransform(*p) * m;
  return m;
}

Vec2 localToGlobal(const Node& n, Vec2 p) { return globalTransform(n).apply(p); }

Vec2 globalToLocal(const Node& n, Vec2 p) { return globalTransform(n).inverted().apply(p); }

}  // namespace engine
