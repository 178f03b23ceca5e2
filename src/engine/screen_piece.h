#pragma once
// What the renderer's survey learns of each screen object (a child of the root, or the root's
// own geometry) before a frame is drawn: the record a frame plan decides from, and what each
// band or box of the frame that draws it takes from here rather than walking its subtree again.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frame_digest.h"
#include "engine/geometry.h"
#include "engine/path.h"

namespace engine {

// A subtree that the renderer offers to keep as a layer: drawn once into a bitmap of the back
// end's at device resolution, then composited from it for as long as `content` stays the same
// and the subtree only moves. A back end that keeps layers draws each one's translation on
// whole device pixels, whether it reuses the bitmap or draws it afresh, so that a reused layer
// is byte for byte the layer it would draw again.
struct LayerRequest {
  std::uint64_t id = 0;       // the subtree's root node's id
  std::uint64_t content = 0;  // a digest of all the root draws in its own space
  // Its parts: the root's own geometry, and each child in order (contentParts); the list is
  // its piece's.
  std::uint64_t ownContent = 0;
  const std::vector<std::uint64_t>* childContents = nullptr;
  Affine toScreen;   // the root's own space to the logical screen
  Rect bounds;       // the subtree on the logical screen
  Rect needed;       // the part of bounds this frame can show
  double alpha = 1;  // the layer is composited with this opacity
};

// One screen object in one frame.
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

}  // namespace engine
