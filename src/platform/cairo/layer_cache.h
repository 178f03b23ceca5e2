#pragma once
// The bitmaps that Cairo canvases keep as the renderer's layers, shared by the bands of a
// frame. What each was drawn from, and what becomes of it, is the frame plan's: the cache
// holds the pixels alone and follows the plan.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/path.h"
#include "platform/cairo/pixel_region.h"
#include "platform/layers/frame_plan.h"

namespace platform {

// A layer's bitmap.
struct LayerPicture {
  cairo_surface_t* surface = nullptr;  // owned; null until made
  // Which of its pixels are opaque and which hold anything, relative to the surface.
  std::shared_ptr<const AlphaRegions> alpha;

  LayerPicture() = default;
  LayerPicture(const LayerPicture&) = delete;
  LayerPicture& operator=(const LayerPicture&) = delete;
  ~LayerPicture() { drop(); }
  void drop() {
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
    alpha.reset();
  }
  void swap(LayerPicture& other) noexcept {
    std::swap(surface, other.surface);
    alpha.swap(other.alpha);
  }
};

struct Layer {
  // Held while a band draws into the layer or takes its pixels for compositing.
  std::mutex lock;
  LayerPicture now;
  LayerPicture before;  // for content that flips back to it
  // The frame whose plan draws into it has done so: one band draws, the others composite.
  std::uint64_t drawnInFrame = 0;
  // The frame pixels that layers above it cover opaquely in this frame: it need not be
  // composited there.
  PixelRegion hidden;
};

using ClipPaths = std::vector<std::pair<engine::Affine, const engine::Path*>>;

class LayerCache {
 public:
  // With keep false every layer is drawn afresh in each frame: the picture a cache must match.
  explicit LayerCache(bool keep = true) : keep_(keep) {}

  // What the plan is told the cache can do.
  LayerSkills skills() const;

  // Starts a frame of that pixel size planned by `plan`, which must stay as it is until the
  // frame ends: the bitmaps become what the plan has them be before anything draws (those it
  // let go are dropped, new ones made at their boxes), so that every band finds them alike.
  void beginFrame(int pixelWidth, int pixelHeight, const FramePlan& plan);
  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }
  std::uint64_t frame() const { return frame_; }
  const FramePlan* plan() const { return plan_; }
  // Ends the frame begun with `plan`: a layer it had drawn that no band came to draw is
  // dropped (and the plan told), as are the clip masks the frame did not use.
  void endFrame(FramePlan& plan);
  // Drops every bitmap (the frame's size changed, say).
  void clear();

  // The layer for that id, if the frame's plan has it.
  Layer* layer(std::uint64_t id);

  // A clip's coverage in frame pixels (its surface a new reference, or null) under `base`,
  // the logical screen to frame pixels: the bands of a frame, and frames after it, share it.
  struct KeptMask {
    cairo_surface_t* surface = nullptr;
    std::shared_ptr<const AlphaRegions> coverage;
  };
  KeptMask clipMask(const engine::Affine& base, const ClipPaths& paths);

 private:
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
  // Makes the layer's bitmaps what the plan leaves them.
  static void follow(Layer& layer, const PlannedLayer& planned);

  std::mutex lock_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Layer>> layers_;
  std::mutex maskLock_;
  std::unordered_map<std::uint64_t, ClipMask> masks_;
  const FramePlan* plan_ = nullptr;
  std::uint64_t frame_ = 0;
  int width_ = 0, height_ = 0;
  bool keep_;
};

}  // namespace platform
