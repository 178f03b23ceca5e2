#pragma once
// What a back end draws with. The renderer walks the tree and calls these in logical units;
// the back end maps logical units to its pixels.

#include <utility>
#include <vector>

#include "engine/paint.h"
#include "engine/text.h"

namespace engine {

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
};

}  // namespace engine
