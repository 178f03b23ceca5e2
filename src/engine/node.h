#pragma once
// The display tree's node: a transform, own geometry, children and input handlers.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handlers.h"
#include "engine/paint.h"

namespace engine {

enum class NodeKind { Shape, Sprite, Clip, Text };

enum class EventKind { Press, Release, ReleaseOutside, Click, Tap };
inline constexpr std::array<EventKind, 5> kEventKinds = {EventKind::Press, EventKind::Release,
                                                         EventKind::ReleaseOutside, EventKind::Click, EventKind::Tap};

class Node;
using NodePtr = std::shared_ptr<Node>;
// A reference that outlives nothing: it goes empty once the tree drops the node.
using NodeRef = std::weak_ptr<Node>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(NodeKind kind, std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return kind_; }
  // Stays this node's alone for the program's life: what a back end remembers of a node from
  // frame to frame goes by it, since a node born where a dead one lay must start afresh.
  std::uint64_t id() const { return id_; }
  // Sprites, clips and texts take input; shapes pass their hits to their nearest target parent.
  bool isEventTarget() const { return kind_ != NodeKind::Shape; }

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise on screen
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  // Artwork that runs past its parent's edge into the margins a window wider than the logical
  // screen shows: drawn, but no part of its parent's bounds, point tests or input, so the parent
  // answers as it does on the screen alone.
  bool bleed = false;
  std::vector<DrawItem> graphics;  // own geometry, drawn below the children

  Node* parent() const { return parent_; }
  const std::vector<NodePtr>& children() const { return children_; }
  // Adds the child on top of its siblings (taking it from any former parent).
  Node& addChild(NodePtr child);
  Node& addChildAt(NodePtr child, size_t index);
  // Removes a direct child; the returned pointer keeps it alive for the caller.
  NodePtr removeChild(Node* child);
  void removeAllChildren();
  // The first direct child of that name, or null.
  Node* child(std::string_view childName) const;
  size_t indexOf(const Node* child) const;

  // The node whose geometry clips this one when drawn; a mask node itself is never drawn.
  void setMask(const NodePtr& mask);
  Node* mask() const { return mask_.lock().get(); }
  bool isMask() const { return maskUsers_ > 0; }

  HandlerList& handlers(EventKind kind) { return handlers_[static_cast<size_t>(kind)]; }
  const HandlerList& handlers(EventKind kind) const { return handlers_[static_cast<size_t>(kind)]; }

  // The screen-table definition this node was created from, or -1.
  int definition = -1;

 private:
  NodeKind kind_;
  std::uint64_t id_;
  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  NodeRef mask_;
  int maskUsers_ = 0;
  std::array<HandlerList, 5> handlers_;
};

// A container with no geometry of its own unless given some.
NodePtr makeSprite(std::string name = {});
// A leaf of geometry that takes no input itself.
NodePtr makeShape(std::string name, std::vector<DrawItem> items);

// Convenience for the artwork: one filled (and optionally stroked) path.
DrawItem filled(Path path, Color fill, FillRule rule = FillRule::NonZero);
DrawItem stroked(Path path, Color stroke, double width);
DrawItem filledStroked(Path path, Color fill, Color stroke, double width);

}  // namespace engine
