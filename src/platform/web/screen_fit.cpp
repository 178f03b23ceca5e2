/*
 * Works out one scale and two offsets from the canvas size, then maps points either way through
 * them.
 */
#include "platform/web/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"

namespace platform {

ScreenFit fitScreen(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return {};
  const double scale =
      std::min(pixelWidth / engine::kScreenWidth, pixelHeight / engine::kScreenHeight);
  // Whole-pixel offsets keep the screen's edges and axis-aligned lines crisp, as on the desktop.
  const auto offset = [scale](int pixels, double units) {
    // With 201 pixels to spare the offset is floor(100.5) = 100; the small term keeps rounding
    // just below a whole number from costing a pixel.
    return std::max(0.0, std::floor((pixels - units * scale) / 2 + 1e-6));
  };
  return {scale, offset(pixelWidth, engine::kScreenWidth),
          offset(pixelHeight, engine::kScreenHeight)};
}

engine::Vec2 deviceToLogical(const ScreenFit& fit, engine::Vec2 device) {
  // Written as a negation so that a NaN scale leaves here too, before the divisions.
  if (!(fit.scale > 0)) return {-1, -1};
  return {(device.x - fit.offsetX) / fit.scale, (device.y - fit.offsetY) / fit.scale};
}

engine::Vec2 logicalToDevice(const ScreenFit& fit, engine::Vec2 logical) {
  return {logical.x * fit.scale + fit.offsetX, logical.y * fit.scale + fit.offsetY};
}

engine::Affine fitTransform(const ScreenFit& fit) {
  return {fit.scale, 0, 0, fit.scale, fit.offsetX, fit.offsetY};
}

}  // namespace platform
