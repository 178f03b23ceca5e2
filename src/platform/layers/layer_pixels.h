#pragma once
// The pixel geometry of a layer and what a canvas remembers of it from frame to frame, alike
// for every back end that keeps layers as bitmaps.

#include <cstdint>

#include "engine/geometry.h"

namespace platform {

// Room a layer leaves around its drawings for antialiasing and for curves that bulge past
// their flattened bounds.
inline constexpr int kLayerEdgePixels = 2;

// What a big layer keeps on each side of what the frame shows, as a share of the frame.
inline constexpr double kLayerMargin = 0.25;

// A rectangle of whole device pixels.
struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool holds(const PixelBox& o) const {
    return o.empty() || (!empty() && o.left >= left && o.top >= top && o.left + o.width <= left + width &&
                         o.top + o.height <= top + height);
  }
};

// The whole pixels that cover r once shifted by (-shiftX, -shiftY), grown by `grow` on every side.
PixelBox outwardPixels(const engine::Rect& r, double shiftX, double shiftY, int grow);
// Empty when they do not overlap.
PixelBox overlapOf(const PixelBox& a, const PixelBox& b);
// The same map but for where it moves to.
bool sameLinear(const engine::Affine& a, const engine::Affine& b);

// The box a layer keeps of `all` it could draw, for a frame of that size of which `needed`
// shows now: all of it up to `wholeFrames` frames' worth of pixels, else whole tiles around what
// shows with `margin` of a frame to spare, so that a big subtree that scrolls can move a while
// before its layer is drawn again. A canvas fits a gradient to the box it fills, so the same
// box, kept wherever it can be, keeps the pixels the same.
PixelBox keptLayerBox(const PixelBox& all, const PixelBox& needed, int frameWidth, int frameHeight, double wholeFrames,
                      double margin = kLayerMargin);

// What a layer's box covers in the space its root draws in (`linear` maps that space to the
// layer's pixels), widened by the edge room, for the renderer's culling.
engine::Rect keptInRootSpace(const engine::Affine& linear, const PixelBox& box);

// What a canvas saw of a layer in the frames before.
struct LayerHistory {
  // How many frames in a row the content differed from the frame before: a subtree that
  // changes all the time costs less drawn directly than drawn into a layer each frame.
  int restless = 0;
  // The map's linear part moved since the frame before, its content did not.
  bool resizing = false;
  // Its origin stands on another device pixel than in the frame before.
  bool moving = false;

  // Looks at the layer in `frame`, `toDevice` its whole map to device pixels; later looks in
  // the same frame (other bands) change nothing.
  void see(std::uint64_t frame, std::uint64_t content, const engine::Affine& toDevice);
  // From the second change in a row the layer is drawn directly.
  bool drawDirectly() const { return restless >= 2; }

 private:
  std::uint64_t seenContent_ = 0;
  engine::Affine seenLinear_;
  int seenOriginX_ = 0, seenOriginY_ = 0;
  std::uint64_t seenInFrame_ = 0;
};

}  // namespace platform
