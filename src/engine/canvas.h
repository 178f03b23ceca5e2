#pragma once
// What a back end draws with. The renderer walks the tree and calls these in logical units;
// the back end maps logical units to its pixels.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/paint.h"
#include "engine/screen_piece.h"
#include "engine/text.h"

namespace engine {

// What a screen object kept as a layer draws, for a canvas to have drawn into the layer's
// bitmap when its plan asks for that.
class LayerContent {
 public:
  // Draws the object in its root's own space (the root itself at the identity), from its
  // child `firstChild` on (0: its own geometry and all its children); `kept` is the part of
  // that space the bitmap keeps, and drawing that cannot reach it may be skipped.
  virtual void draw(const Rect& kept, std::size_t firstChild) const = 0;

 protected:
  ~LayerContent() = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void save() = 0;
  virtual void restore() = 0;
  // The transform from the next drawing's space to the logical screen.
  virtual void setTransform(const Affine& toScreen) = 0;
  virtual void fillPath(const Path& path, const Fill& fill) = 0;
  virtual void strokePath(const Path& path, const Stroke& stroke) = 0;
  virtual void drawText(const Text& text) = 0;
  // Narrows drawing to the union of the paths, each under its own transform, until restore.
  virtual void clipTo(const std::vector<std::pair<Affine, const Path*>>& paths) = 0;
  // Everything until endGroup is composited at once with this opacity.
  virtual void beginGroup(double alpha) = 0;
  virtual void endGroup() = 0;

  // Shows a surveyed screen object offered as a layer as the canvas's plan for the frame has
  // it: a kept bitmap composited, or `content` drawn into one first (everything it draws goes
  // into the bitmap at full opacity, outside the frame's clips, in the root's own space, so that
  // a layer comes out the same to the bit wherever it stands), at piece.layer.toScreen under the
  // frame's clips and groups with the layer's opacity. False: the renderer draws the object
  // directly, as a canvas that keeps no layers always has it.
  virtual bool showLayer(const ScreenPiece& piece, const LayerContent& content) {
    (void)piece;
    (void)content;
    return false;
  }
};

}  // namespace engine
