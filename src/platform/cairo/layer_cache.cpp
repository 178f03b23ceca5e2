#include "platform/cairo/layer_cache.h"

#include <utility>

namespace platform {

void LayerPicture::swap(LayerPicture& other) noexcept {
  LayerDrawing::swap(other);
  std::swap(surface, other.surface);
  alpha.swap(other.alpha);
}

void LayerCache::endFrame() {
  std::lock_guard<std::mutex> hold(lock_);
  for (const auto& entry : layers_) entry.second->scaledInFrame = 0;
  std::erase_if(layers_, [this](const auto& entry) { return entry.second->usedInFrame != frame_; });
  std::lock_guard<std::mutex> holdMasks(maskLock_);
  std::erase_if(masks_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

LayerCache::KeptMask LayerCache::mask(std::uint64_t key, const std::function<cairo_surface_t*()>& draw) {
  std::lock_guard<std::mutex> hold(maskLock_);
  ClipMask& mask = masks_[key];
  if (!mask.surface) {
    mask.surface = draw();
    if (mask.surface) mask.coverage = std::make_shared<const AlphaRegions>(alphaRegions(mask.surface));
  }
  mask.usedInFrame = frame_;
  if (!mask.surface) return {};
  return {cairo_surface_reference(mask.surface), mask.coverage};
}

void LayerCache::clear() {
  damage_.forget();
  std::lock_guard<std::mutex> hold(lock_);
  layers_.clear();
  std::lock_guard<std::mutex> holdMasks(maskLock_);
  masks_.clear();
}

Layer& LayerCache::layer(std::uint64_t id) {
  std::lock_guard<std::mutex> hold(lock_);
  std::unique_ptr<Layer>& slot = layers_[id];
  if (!slot) slot = std::make_unique<Layer>();
  return *slot;
}

int LayerCache::drawnThisFrame() {
  std::lock_guard<std::mutex> hold(lock_);
  int drawn = 0;
  for (const auto& entry : layers_) drawn += entry.second->drawnInFrame == frame_ ? 1 : 0;
  return drawn;
}

int LayerCache::scaledThisFrame() {
  std::lock_guard<std::mutex> hold(lock_);
  int scaled = 0;
  for (const auto& entry : layers_) scaled += entry.second->scaledInFrame > 0 ? 1 : 0;
  return scaled;
}

size_t LayerCache::size() {
  std::lock_guard<std::mutex> hold(lock_);
  return layers_.size();
}

}  // namespace platform
