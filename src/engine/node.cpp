/*
 * Builds and edits the display tree. A parent owns its children through shared pointers and each
 * child points back with a raw parent_, so adding, removing and destroying must change both sides
 * together. Mask links are weak instead, and counted on the mask node.
 */
#include "engine/node.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

std::uint64_t nextNodeId() {
  // Atomic, since a test or a bench may build trees on several threads at once.
  static std::atomic<std::uint64_t> next{1};
  // Only uniqueness matters, not the order of other memory writes, so relaxed is enough.
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Node::Node(NodeKind kind, std::string nodeName) : name(std::move(nodeName)), kind_(kind), id_(nextNodeId()) {}

Node::~Node() {
  // A child kept alive elsewhere (say, by an event in flight) must not point at a dead parent.
  for (const NodePtr& c : children_) c->parent_ = nullptr;
  // Gives back this node's count on its mask, which would otherwise still report isMask after its
  // last user died.
  setMask(nullptr);
}

Node& Node::addChild(NodePtr child) { return addChildAt(std::move(child), children_.size()); }

Node& Node::addChildAt(NodePtr child, size_t index) {
  // Taken now because child is moved from below; child must not be null.
  Node& ref = *child;
  if (child->parent_) child->parent_->removeChild(child.get());
  child->parent_ = this;
  // Clamped after the removal, which may have shortened this same list: moving A of [A, B, C] to
  // index 3 leaves [B, C], so 3 becomes 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  return ref;
}

NodePtr Node::removeChild(Node* c) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& p) { return p.get() == c; });
  if (it == children_.end()) return nullptr;
  // Held before the erase, which could otherwise destroy the node while its parent_ is still to be
  // cleared.
  NodePtr kept = *it;
  children_.erase(it);
  kept->parent_ = nullptr;
  return kept;
}

void Node::removeAllChildren() {
  for (const NodePtr& c : children_) c->parent_ = nullptr;
  children_.clear();
}

Node* Node::child(std::string_view childName) const {
  for (const NodePtr& c : children_) {
    if (c->name == childName) return c.get();
  }
  return nullptr;
}

size_t Node::indexOf(const Node* c) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == c) return i;
  }
  // The child count, not -1, means not found.
  return children_.size();
}

void Node::setMask(const NodePtr& mask) {
  // The old mask's count drops before the new one's rises, so setting the same mask twice leaves
  // it unchanged.
  if (NodePtr old = mask_.lock()) --old->maskUsers_;
  mask_ = mask;
  if (mask) ++mask->maskUsers_;
}

NodePtr makeSprite(std::string name) { return std::make_shared<Node>(NodeKind::Sprite, std::move(name)); }

NodePtr makeShape(std::string name, std::vector<DrawItem> items) {
  auto shape = std::make_shared<Node>(NodeKind::Shape, std::move(name));
  shape->graphics = std::move(items);
  return shape;
}

DrawItem filled(Path path, Color fill, FillRule rule) {
  return {std::make_shared<const Path>(std::move(path)), Fill{fill, rule, {}}, {}};
}

DrawItem stroked(Path path, Color stroke, double width) {
  return {std::make_shared<const Path>(std::move(path)), {}, Stroke{stroke, width}};
}

DrawItem filledStroked(Path path, Color fill, Color stroke, double width) {
  return {std::make_shared<const Path>(std::move(path)), Fill{fill, FillRule::NonZero, {}}, Stroke{stroke, width}};
}

}  // namespace engine
