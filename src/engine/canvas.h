#pragma once
// What a back end draws with. The renderer walks the tree and calls these in logical units;
// the back end maps logical units to its pixels.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frame_digest.h"
#include "engine/paint.h"
#include "engine/text.h"

namespace engine {

// A subtree that the renderer offers to keep as a layer: drawn once into a bitmap of the back
// end's at device resolution, then composited from it for as long as `content` stays the same
// and the subtree only moves. A back end that keeps layers draws each one's translation on
// whole device pixels, whether it reuses the bitmap or draws it afresh, so that a reused layer
// is byte for byte the layer it would draw again.
struct LayerRequest {
  std::uint64_t id = 0;       // the subtree's root node's id
  std::uint64_t content = 0;  // a digest of all the root draws in its own space
  // Its parts: the root's own geometry, and each child in order (contentParts); the list lives
  // for the call only.
  std::uint64_t ownContent = 0;
  const std::vector<std::uint64_t>* childContents = nullptr;
  Affine toScreen;   // the root's own space to the logical screen
  Rect bounds;       // the subtree on the logical screen
  Rect needed;       // the part of bounds this frame can show
  double alpha = 1;  // the layer is composited with this opacity
};

// One screen object (a child of the root, or the root's own geometry) in one frame, as the
// renderer surveys it before the frame is drawn, topmost first: what a canvas needs to tell
// which pixels will change and which will be hidden, and what each band or box of the frame
// that draws it takes from here rather than walking its subtree again.
struct ScreenPiece {
  std::uint64_t id = 0;  // the node's id
  // A digest of all it draws on the screen, its placement and its root's included.
  std::uint64_t look = 0;
  Rect bounds;  // where on the logical screen it can draw: its ink within its mask and the view
  Rect ink;     // its ink on the logical screen, hidden parts included
  // Its opaque pixels reach the screen as they are: false under a faded or masked root.
  bool hides = true;
  // Its mask's filled paths with their maps to the screen, if it has a mask.
  bool masked = false;
  std::vector<std::pair<Affine, const Path*>> clip;
  // How it will be offered as a layer, if it will be; `parts` is what layer.childContents
  // points at, so a piece stays where it was made.
  bool offered = false;
  LayerRequest layer;
  ContentParts parts;

  ScreenPiece() = default;
  ScreenPiece(const ScreenPiece&) = delete;
  ScreenPiece& operator=(const ScreenPiece&) = delete;
};

enum class LayerUse {
  Direct,      // no layer: the renderer draws the subtree as it would have
  Composited,  // a kept bitmap was composited in place: nothing more to draw
  DrawInto,    // the renderer draws the subtree into the layer, then calls endLayer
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

  // Offers a layer. On DrawInto everything drawn until endLayer goes into the layer at full
  // opacity, outside the frame's clips, and is drawn in the root's own space: every transform
  // given meanwhile maps into that space (the root itself at the identity), so a layer comes
  // out the same to the bit wherever it stands. `kept` is the part of that space the layer
  // keeps (drawing that cannot reach it may be skipped). endLayer then composites the layer
  // like Composited does: at request.toScreen, under the frame's clips and groups, with the
  // request's opacity.
  virtual LayerUse beginLayer(const LayerRequest& request, Rect& kept) {
    (void)request;
    (void)kept;
    return LayerUse::Direct;
  }
  virtual void endLayer() {}
  // Before a frame is drawn, each screen object, from the topmost down (surveyTree).
  virtual void surveyPiece(const ScreenPiece& piece) { (void)piece; }
  // After DrawInto: the first of the root's children to draw. Above 0 the layer kept what the
  // root and the children before it drew (the only change is children added on top), and the
  // renderer draws the new children alone onto it.
  virtual size_t layerResumesAt() const { return 0; }
};

}  // namespace engine
