#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/frame_digest.h"
#include "engine/node.h"

namespace engine {

// Draws the visible tree below root as the logical screen shows it: children over parents' own
// geometry, masks applied, mask nodes themselves left out, alpha composited per node. Each
// child of root that has children of its own is offered to the canvas as a layer.
void renderTree(const Node& root, Canvas& canvas);
// The same for a frame that shows `view` of the logical plane (the screen and the margins a
// wide window shows beside it), leaving out what cannot reach `area` of it (a band of the
// frame); the caller widens the area by whatever its antialiasing can spill.
void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area);
// What a survey learnt of each screen object, so that every band or box of the frame that
// draws it takes its bounds and its layer from there rather than walking its subtree again.
// It holds while the tree stays as it was surveyed.
class TreeSurvey {
 public:
  void clear() { pieces_.clear(); }
  const ScreenPiece* find(const Node* node) const {
    const auto found = pieces_.find(node->id());
    return found == pieces_.end() ? nullptr : &found->second;
  }
  // The node's piece, as the frame before left it if it was there.
  ScreenPiece& add(const Node* node) { return pieces_[node->id()]; }

 private:
  std::unordered_map<std::uint64_t, ScreenPiece> pieces_;
};

// Tells the canvas of each screen object the root's tree shows in `view`, from the topmost down:
// what it draws, where, and how it will be offered as a layer. The root's own geometry comes
// last, as a piece of its own. With a survey it keeps what it found there for renderTree.
void surveyTree(const Node& root, Canvas& canvas, const Rect& view, TreeSurvey* survey = nullptr);
// renderTree for a tree surveyed into `survey` and unchanged since.
void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area, const TreeSurvey* survey);

}  // namespace engine
