#pragma once
// The one layer policy of every canvas that keeps screen objects as bitmaps: from what a kept
// bitmap was drawn from and what the layer did in the frames before, how the layer is shown in
// this frame. The frame plan (frame_plan.h) asks it once for each screen object; a canvas
// carries the decision out, and what it cannot do it declares in its skills, so that the policy
// takes the way that comes next and no canvas decides on its own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/screen_piece.h"
#include "platform/layers/layer_pixels.h"

namespace platform {

// What a kept bitmap was drawn from.
struct LayerDrawing {
  std::uint64_t content = 0;
  // What the root's own geometry and each child drew, so that children added on top can be
  // drawn onto the kept pixels alone.
  std::uint64_t ownContent = 0;
  std::vector<std::uint64_t> childContents;
  engine::Affine linear;  // its map to device pixels when drawn; the translation counts not
  PixelBox box;           // the kept pixels, relative to the device pixel of the layer's origin

  // Notes that it is drawn (or drawn onto) for that request through `linear`; the box is set
  // apart, as only a bitmap drawn afresh gets a new one.
  void drawnFor(const engine::LayerRequest& request, const engine::Affine& linear);
  void swap(LayerDrawing& other) noexcept;
};

// Where a layer stands in device pixels in this frame.
struct LayerPlace {
  engine::Affine m;  // the root's own space to device pixels
  // The layer's origin, on a whole device pixel whether it is drawn now or reused later.
  int originX = 0, originY = 0;
  PixelBox needed;            // what the frame shows of it, relative to the origin
  engine::Rect neededDevice;  // the same in device units, unrounded
  engine::Rect boundsDevice;  // all it can draw, in device units
  double alpha = 1;           // clamped, NaN as 1
};
// Empty when the map to device pixels (base * the request's) cannot be inverted or stands
// too far out to count in whole pixels.
std::optional<LayerPlace> placeLayer(const engine::LayerRequest& request, const engine::Affine& base);

// What a canvas can do with its bitmaps, as far as the plan is concerned.
struct LayerSkills {
  // Its bitmaps outlive their frame; without, every frame draws its layers afresh.
  bool keeps = true;
  // It draws children added on top onto a kept bitmap.
  bool resumes = false;
  // It keeps the bitmap before the present one, for content that flips back to it, while that
  // bitmap is at most this share of the frame.
  bool flipsBack = false;
  double beforeShare = 0.25;
  // A bitmap drawn again keeps its box while that serves: a canvas whose rasteriser depends on
  // where the bitmap starts (gradients fitted to the box, edges cut a level apart) gives the
  // same pixels only in the same box.
  bool keepsBox = false;
  // A layer up to this many frames' worth of pixels is kept whole.
  double wholeFrames = 4;
  // The margin a big layer that moved in the frame before keeps (kLayerMargin otherwise). Below
  // kLayerMargin, a layer kept with the wide margin that starts to move is drawn again, once,
  // with this one, rather than composited at its old size on every frame it moves.
  double movingMargin = kLayerMargin;
};

enum class LayerStep {
  Direct,        // no layer: the subtree is drawn into the frame as it stands
  Reuse,         // the kept bitmap composited as it is
  ReuseScaled,   // the kept bitmap composited through toDevice: a likeness while its scale moves
  FlipBack,      // the bitmap before takes the present one's place and is composited as it is
  Resume,        // the children from resumeAt on drawn onto the kept bitmap, then composited
  ResumeScaled,  // the same at the scale the bitmap has, then composited through toDevice
  DrawInto,      // drawn afresh into a bitmap of `box`, then composited
  Nothing,       // nothing of it can show: no bitmap is kept, its content is noted
};

struct LayerDecision {
  LayerStep step = LayerStep::Direct;
  engine::Affine toDevice;   // ReuseScaled, ResumeScaled: the kept bitmap's pixels to the frame's
  std::size_t resumeAt = 0;  // Resume, ResumeScaled
  PixelBox box;              // DrawInto
};

// What is kept of one layer from the frames before.
struct KeptLayer {
  const LayerHistory& history;
  const LayerDrawing* now = nullptr;     // the present bitmap's drawing, if there is one
  const LayerDrawing* before = nullptr;  // the bitmap before, if one was kept
};

// The one decision for the layer, in a frame of that pixel size.
LayerDecision planLayer(const engine::LayerRequest& request, const LayerPlace& place, const KeptLayer& kept,
                        int frameWidth, int frameHeight, const LayerSkills& skills);

}  // namespace platform
