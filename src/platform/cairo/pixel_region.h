#pragma once
// Sets of whole device pixels (pixman's regions, banded rectangles), and the ones a layer's
// bitmap or a clip's coverage holds: compositing copies what is opaque, blends what is partly
// covered and skips what is clear, and a layer's opaque pixels hide whatever lies under them.

#include <cairo.h>
#include <pixman.h>

#include "engine/color.h"
#include "platform/layers/layer_pixels.h"

namespace platform {

class PixelRegion {
 public:
  PixelRegion() { pixman_region32_init(&region_); }
  explicit PixelRegion(const PixelBox& box);
  PixelRegion(const PixelRegion& other);
  PixelRegion(PixelRegion&& other) noexcept;
  PixelRegion& operator=(const PixelRegion& other);
  PixelRegion& operator=(PixelRegion&& other) noexcept;
  ~PixelRegion() { pixman_region32_fini(&region_); }

  bool empty() const;
  PixelRegion& unite(const PixelRegion& other);
  PixelRegion& intersect(const PixelRegion& other);
  PixelRegion& subtract(const PixelRegion& other);
  PixelRegion& translate(int dx, int dy);
  pixman_region32_t* get() { return &region_; }
  const pixman_region32_t* get() const { return &region_; }

 private:
  pixman_region32_t region_;
};

// The pixels of an image surface (relative to its first pixel) whose alpha is full, and those
// whose alpha is above zero.
struct AlphaRegions {
  PixelRegion opaque;
  PixelRegion inked;
};
AlphaRegions alphaRegions(cairo_surface_t* surface);

// An image surface with the frame pixel its first pixel stands on.
struct PlacedPixels {
  cairo_surface_t* surface = nullptr;
  int left = 0, top = 0;
};

// A region of a bitmap's own pixels, moved to where the bitmap stands in the frame.
PixelRegion placed(const PixelRegion& region, const PlacedPixels& at);

// Composites `source` over `target` within `within` (frame pixels), through `mask` if it has
// one (A8): a copy where the source is opaque and the mask full, a blend where both have ink,
// nothing where either is clear; the same pixels as blending it all. False, having drawn
// nothing, for a surface format pixman is not handed here.
bool compositeOver(const PlacedPixels& target, const PlacedPixels& source, const AlphaRegions& sourceAlpha,
                   const PlacedPixels* mask, const AlphaRegions* maskAlpha, PixelRegion within);

// Fills `region` (frame pixels) of the target with an opaque colour; false, having filled
// nothing, for a surface format pixman is not handed here.
bool fillRegion(const PlacedPixels& target, const engine::Color& colour, PixelRegion region);

// The same for a source scaled (and moved) by `toFrame` (its own pixels to frame pixels),
// sampled bilinearly and blended wherever it and the mask reach within `within`.
bool compositeScaledOver(const PlacedPixels& target, cairo_surface_t* source, const engine::Affine& toFrame,
                         const PlacedPixels* mask, const AlphaRegions* maskAlpha, PixelRegion within);

}  // namespace platform
