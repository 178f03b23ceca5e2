#include "platform/cairo/layer_cache.h"

namespace platform {

void LayerCache::endFrame() {
  std::lock_guard<std::mutex> hold(lock_);
  for (const auto& entry : layers_) entry.second->scaledInFrame = 0;
  std::erase_if(layers_, [this](const auto& entry) { return entry.second->usedInFrame != frame_; });
}

void LayerCache::clear() {
  std::lock_guard<std::mutex> hold(lock_);
  layers_.clear();
}

Layer& LayerCache::layer(const void* id) {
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
