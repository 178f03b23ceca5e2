#pragma once
// The bitmaps that Cairo canvases keep as the renderer's layers, shared by the bands of a frame.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/layer_pixels.h"
#include "engine/layer_plan.h"
#include "platform/cairo/frame_damage.h"
#include "platform/cairo/pixel_region.h"

namespace platform {

using engine::PixelBox;

// A layer's bitmap and what it was drawn from.
struct LayerPicture : engine::LayerDrawing {
  cairo_surface_t* surface = nullptr;  // owned; null until drawn
  // Which of its pixels are opaque and which hold anything, relative to the surface.
  std::shared_ptr<const AlphaRegions> alpha;

  LayerPicture() = default;
  LayerPicture(const LayerPicture&) = delete;
  LayerPicture& operator=(const LayerPicture&) = delete;
  ~LayerPicture() { drop(); }
  void drop() {
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
  }
  // Takes the other's picture and gives it this one's.
  void swap(LayerPicture& other) noexcept;
};

struct Layer {
  // Held while the layer is checked, drawn or taken for compositing.
  std::mutex lock;
  LayerPicture now;
  // The picture it held before, kept while small, for content that flips back to it (the fire
  // button spent and live again, the rifle back at rest after its recoil).
  LayerPicture before;
  std::uint64_t drawnInFrame = 0;
  std::uint64_t usedInFrame = 0;
  // Children were drawn onto it in this frame at the scale it was kept at, for scaling.
  std::uint64_t grownScaledInFrame = 0;
  engine::LayerHistory history;
  int scaledInFrame = 0;
  // The frame pixels that layers above it cover opaquely in the frame surveyed last: it need
  // not be composited there.
  PixelRegion hidden;
  std::uint64_t hiddenInFrame = 0;
};

// A clip's coverage in frame pixels, for compositing a layer through it.
struct ClipMask {
  cairo_surface_t* surface = nullptr;            // owned; A8, its device offset placing it in the frame
  std::shared_ptr<const AlphaRegions> coverage;  // full and partial, relative to the surface
  std::uint64_t usedInFrame = 0;
  ClipMask() = default;
  ClipMask(const ClipMask&) = delete;
  ClipMask& operator=(const ClipMask&) = delete;
  ~ClipMask() {
    if (surface) cairo_surface_destroy(surface);
  }
};

class LayerCache {
 public:
  // With keep false every layer is drawn afresh in each frame: the picture a cache must match.
  explicit LayerCache(bool keep = true) : keep_(keep) {}

  // Starts a frame of that pixel size: a band of it draws its layers as the whole frame would.
  void beginFrame(int pixelWidth, int pixelHeight) {
    ++frame_;
    width_ = pixelWidth;
    height_ = pixelHeight;
  }
  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }
  // Drops the layers that the frame did not use, so a screen that went frees its bitmaps.
  void endFrame();
  // Drops every layer (the frame's size changed, say).
  void clear();

  // The mask under that key (its surface a new reference, or null), drawn by `draw` (which
  // returns a surface it hands over) when no frame before kept it; the bands of a frame share it.
  struct KeptMask {
    cairo_surface_t* surface = nullptr;
    std::shared_ptr<const AlphaRegions> coverage;
  };
  KeptMask mask(std::uint64_t key, const std::function<cairo_surface_t*()>& draw);

  // The layer for that id, made on first use.
  Layer& layer(std::uint64_t id);
  std::uint64_t frame() const { return frame_; }
  bool keeps() const { return keep_; }
  // What the frame's survey found: what changed since the last frame painted, what is hidden.
  FrameDamage& damage() { return damage_; }
  // Layers drawn in the current frame, and those scaled from a bitmap drawn at another size.
  int drawnThisFrame();
  int scaledThisFrame();
  size_t size();

 private:
  std::mutex lock_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Layer>> layers_;
  std::mutex maskLock_;
  std::unordered_map<std::uint64_t, ClipMask> masks_;
  FrameDamage damage_;
  std::uint64_t frame_ = 0;
  int width_ = 0, height_ = 0;
  bool keep_;
};

}  // namespace platform
