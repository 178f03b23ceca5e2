#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/frame_digest.h"
#include "engine/node.h"

namespace engine {

// Draws the visible tree below root as the logical screen shows it: children over parents' own
// geometry, masks applied, mask nodes themselves left out, alpha composited per node.
void renderTree(const Node& root, Canvas& canvas);
// The same for a frame that shows `view` of the logical plane (the screen and the margins a
// wide window shows beside it), leaving out what cannot reach `area` of it (a band of the
// frame); the caller widens the area by whatever its antialiasing can spill.
void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area);
// What a survey learnt of each screen object, so that every band or box of the frame that
// draws it takes its bounds and its layer from there rather than walking its subtree again. It
// holds while the tree stays as it was surveyed.
class TreeSurvey {
 public:
  void clear() {
    pieces_.clear();
    order_.clear();
  }
  const ScreenPiece* find(const Node* node) const {
    const auto found = pieces_.find(node->id());
    return found == pieces_.end() ? nullptr : &found->second;
  }
  // A new piece for the node, after those surveyed so far.
  ScreenPiece& add(const Node* node);
  // Every piece surveyed since clear, topmost first.
  const std::vector<const ScreenPiece*>& pieces() const { return order_; }

 private:
  std::unordered_map<std::uint64_t, ScreenPiece> pieces_;
  std::vector<const ScreenPiece*> order_;
};

// Surveys each screen object the root's tree shows in `view`, from the topmost down, into
// `survey`: what it draws, where, and how it will be offered as a layer. The root's own
// geometry comes last, as a piece of its own. Trees drawn over others are surveyed first.
void surveyTree(const Node& root, const Rect& view, TreeSurvey& survey);
// renderTree for a tree surveyed into `survey` and unchanged since: its screen objects are
// offered to the canvas as layers (Canvas::showLayer).
void renderTree(const Node& root, Canvas& canvas, const Rect& view, const Rect& area, const TreeSurvey& survey);

}  // namespace engine
