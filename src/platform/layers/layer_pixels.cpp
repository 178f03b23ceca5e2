/*
 * Works out in whole pixels which box a layer's bitmap covers, and tells from frame to frame
 * whether the layer changed, was rescaled or moved. Boxes count from the layer's origin, so a
 * plain shift of the layer leaves them as they are. Bounds are first rounded outward, then cut
 * down to the box worth keeping. The flags in LayerHistory describe the frame last passed to see.
 */
#include "platform/layers/layer_pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kLeastMargin = 64;
constexpr int kTilePixels = 128;

// Floors rather than truncates, so tiles also line up left of and above the origin: -1 gives -128,
// 130 gives 128.
int tileBelow(int v) { return static_cast<int>(std::floor(v / static_cast<double>(kTilePixels))) * kTilePixels; }

}  // namespace

PixelBox outwardPixels(const engine::Rect& r, double shiftX, double shiftY, int grow) {
  if (r.empty) return {};
  const int left = static_cast<int>(std::floor(r.x - shiftX)) - grow;
  const int top = static_cast<int>(std::floor(r.y - shiftY)) - grow;
  const int right = static_cast<int>(std::ceil(r.right() - shiftX)) + grow;
  const int bottom = static_cast<int>(std::ceil(r.bottom() - shiftY)) + grow;
  return {left, top, right - left, bottom - top};
}

engine::Rect keptInRootSpace(const engine::Affine& linear, const PixelBox& box) {
  return linear.inverted().applyToRect(engine::Rect::of(box.left - kLayerEdgePixels, box.top - kLayerEdgePixels,
                                                        box.width + 2 * kLayerEdgePixels,
                                                        box.height + 2 * kLayerEdgePixels));
}

PixelBox overlapOf(const PixelBox& a, const PixelBox& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Compared exactly, so the smallest change of scale or rotation counts as another map.
bool sameLinear(const engine::Affine& a, const engine::Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

PixelBox keptLayerBox(const PixelBox& all, const PixelBox& needed, int frameWidth, int frameHeight, double wholeFrames,
                      double margin) {
  if (static_cast<double>(all.width) * all.height <= wholeFrames * frameWidth * frameHeight) return all;
  // With a frame 1280 wide and a margin of 0.25 the spare is 320, so a needed span from 100 to
  // 1380 becomes -256 to 1792 before the cut to `all`. Small moves mostly land on the same tiles,
  // which keeps the box still.
  const int marginX = std::max(kLeastMargin, static_cast<int>(frameWidth * margin));
  const int marginY = std::max(kLeastMargin, static_cast<int>(frameHeight * margin));
  const int left = tileBelow(needed.left - marginX), top = tileBelow(needed.top - marginY);
  const int right = tileBelow(needed.left + needed.width + marginX) + kTilePixels;
  const int bottom = tileBelow(needed.top + needed.height + marginY) + kTilePixels;
  return overlapOf(all, {left, top, right - left, bottom - top});
}

void LayerHistory::see(std::uint64_t frame, std::uint64_t content, const engine::Affine& toDevice) {
  if (seenInFrame_ == frame) return;
  // Zero stands for never seen, so frames must be numbered from 1. A skipped frame breaks the row
  // and sets restless back to 0.
  const bool following = seenInFrame_ != 0 && seenInFrame_ + 1 == frame;
  const bool changed = following && seenContent_ != content;
  const int originX = static_cast<int>(std::lround(toDevice.tx));
  const int originY = static_cast<int>(std::lround(toDevice.ty));
  restless = changed ? restless + 1 : 0;
  resizing = following && !changed && !sameLinear(seenLinear_, toDevice);
  // A layer first seen in the first frame counts as moved there from the corner.
  moving = seenInFrame_ + 1 == frame && (originX != seenOriginX_ || originY != seenOriginY_);
  seenContent_ = content;
  seenLinear_ = toDevice;
  seenOriginX_ = originX;
  seenOriginY_ = originY;
  seenInFrame_ = frame;
}

}  // namespace platform
