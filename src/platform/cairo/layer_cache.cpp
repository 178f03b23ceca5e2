#include "platform/cairo/layer_cache.h"

#include <algorithm>

#include "engine/digest.h"
#include "platform/cairo/cairo_paths.h"

namespace platform {
namespace {

// Past what the frame shows now, a layer keeps a share of the frame's size on every side, so
// that the scene under the scope can move a while before its layer is drawn again; a layer up
// to this many frames' worth of pixels is kept whole.
constexpr double kWholeLayerFrames = 4;
// A layer keeps the picture it held before while that is at most this share of the frame.
constexpr double kBeforeShare = 0.25;

cairo_surface_t* drawClipMask(const engine::Affine& base, const ClipPaths& paths, int frameWidth, int frameHeight) {
  engine::Rect reach;
  for (const auto& [toScreen, path] : paths) {
    if (path) reach.include((base * toScreen).applyToRect(path->bounds()));
  }
  const PixelBox box = overlapOf(outwardPixels(reach, 0, 0, kLayerEdgePixels), {0, 0, frameWidth, frameHeight});
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(box.width, 1), std::max(box.height, 1));
  if (box.empty()) return mask;
  cairo_surface_set_device_offset(mask, -box.left, -box.top);
  cairo_t* cr = cairo_create(mask);
  for (const auto& [toScreen, path] : paths) {
    const cairo_matrix_t m = toCairo(base * toScreen);
    cairo_matrix_t inverse = m;
    if (!path || cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) continue;
    cairo_set_matrix(cr, &m);
    appendClipPath(cr, *path, toScreen);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  return mask;
}

}  // namespace

// Cairo rasterises an edge or a gradient a level apart here and there in a bitmap whose box
// starts elsewhere, so a big layer drawn again keeps its tiles' box while that serves: a box
// chosen afresh could make a kept layer differ from the one drawn again.
LayerSkills LayerCache::skills() const {
  return {.keeps = keep_,
          .resumes = true,
          .flipsBack = true,
          .beforeShare = kBeforeShare,
          .keepsBox = true,
          .wholeFrames = kWholeLayerFrames};
}

void LayerCache::beginFrame(int pixelWidth, int pixelHeight, const FramePlan& plan) {
  ++frame_;
  width_ = pixelWidth;
  height_ = pixelHeight;
  plan_ = &plan;
  std::lock_guard<std::mutex> hold(lock_);
  for (const std::uint64_t id : plan.released()) layers_.erase(id);
  for (const PlannedLayer& planned : plan.layers()) {
    std::unique_ptr<Layer>& slot = layers_[planned.id];
    if (!slot) slot = std::make_unique<Layer>();
    follow(*slot, planned);
  }
}

void LayerCache::follow(Layer& layer, const PlannedLayer& planned) {
  layer.hidden = PixelRegion();
  const LayerStep step = planned.decision.step;
  if (step == LayerStep::FlipBack) layer.now.swap(layer.before);
  if (step != LayerStep::Direct && step != LayerStep::Nothing && step != LayerStep::DrawInto) return;
  if (planned.keepsBefore) layer.before.swap(layer.now);
  layer.now.drop();
  if (step != LayerStep::DrawInto) return;
  const PixelBox& box = planned.box;
  layer.now.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  cairo_surface_set_device_offset(layer.now.surface, -box.left, -box.top);
}

void LayerCache::endFrame(FramePlan& plan) {
  plan_ = nullptr;
  {
    std::lock_guard<std::mutex> hold(lock_);
    for (const PlannedLayer& planned : plan.layers()) {
      Layer& layer = *layers_.at(planned.id);
      if (!planned.draws() || layer.drawnInFrame == frame_) continue;
      layer.now.drop();
      plan.undrawn(planned.id);
    }
  }
  std::lock_guard<std::mutex> hold(maskLock_);
  std::erase_if(masks_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

void LayerCache::clear() {
  std::lock_guard<std::mutex> hold(lock_);
  layers_.clear();
  std::lock_guard<std::mutex> holdMasks(maskLock_);
  masks_.clear();
}

Layer* LayerCache::layer(std::uint64_t id) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto found = layers_.find(id);
  return found == layers_.end() ? nullptr : found->second.get();
}

LayerCache::KeptMask LayerCache::clipMask(const engine::Affine& base, const ClipPaths& paths) {
  engine::Digest key;
  key.add(static_cast<std::uint64_t>(width_)).add(static_cast<std::uint64_t>(height_));
  for (const auto& [toScreen, path] : paths) {
    if (!path) continue;
    const engine::Affine m = base * toScreen;
    key.add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty).add(path->digest());
  }
  std::lock_guard<std::mutex> hold(maskLock_);
  ClipMask& mask = masks_[key.value()];
  if (!mask.surface) {
    mask.surface = drawClipMask(base, paths, width_, height_);
    if (mask.surface) mask.coverage = std::make_shared<const AlphaRegions>(alphaRegions(mask.surface));
  }
  mask.usedInFrame = frame_;
  if (!mask.surface) return {};
  return {cairo_surface_reference(mask.surface), mask.coverage};
}

}  // namespace platform
