/*
 * Fits the logical screen into a window and maps points between the two. fitLetterbox settles the
 * scale, offsets and shown area, and the other functions only read that box, so they agree with
 * one another.
 */
#include "engine/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/logical_screen.h"

namespace engine {

Letterbox fitLetterbox(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return {0, 0, 0};
  // The tighter side decides: 2668 by 1600 gives min(2, 2.133) = 2, offsetX 0 and offsetY (1600 -
  // 1500) / 2 = 50.
  const double scale = std::min(pixelWidth / kScreenWidth, pixelHeight / kScreenHeight);
  // Whole-pixel offsets keep the screen's edges and every axis-aligned line crisp; the slack
  // absorbs the rounding of scale, which may make the fitted side a hair wider than the window.
  const auto offset = [scale](int pixels, double units) {
    return std::max(0.0, std::floor((pixels - units * scale) / 2 + 1e-6));
  };
  Letterbox box{scale, offset(pixelWidth, kScreenWidth), offset(pixelHeight, kScreenHeight)};
  const double right = std::round(box.offsetX + kScreenWidth * scale);
  const double bottom = std::round(box.offsetY + kScreenHeight * scale);
  const double side = std::floor(kSideMargin * scale + 1e-6);
  const double left = std::max(0.0, box.offsetX - side);
  const double farRight = std::min(static_cast<double>(pixelWidth), right + side);
  // In that example 125.25 * 2 floors to 250, more than the 50 pixels free, so top is 0 and
  // farBottom 1600.
  const double above = std::floor(kTopMargin * scale + 1e-6);
  const double top = std::max(0.0, box.offsetY - above);
  const double farBottom = std::min(static_cast<double>(pixelHeight), bottom + above);
  box.shown = Rect::of(left, top, farRight - left, farBottom - top);
  return box;
}

Rect shownView(const Letterbox& box) {
  // A zero scale has no inverse, so it is answered first; the negated test catches NaN too.
  if (!(box.scale > 0)) return Rect::of(0, 0, 0, 0);
  return deviceTransform(box).inverted().applyToRect(box.shown);
}

Vec2 toLogical(const Letterbox& box, double px, double py) {
  if (!(box.scale > 0)) return {-1, -1};
  return {(px - box.offsetX) / box.scale, (py - box.offsetY) / box.scale};
}

Vec2 toDevice(const Letterbox& box, Vec2 logical) {
  return {logical.x * box.scale + box.offsetX, logical.y * box.scale + box.offsetY};
}

Affine deviceTransform(const Letterbox& box) { return {box.scale, 0, 0, box.scale, box.offsetX, box.offsetY}; }

}  // namespace engine
