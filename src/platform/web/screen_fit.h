#pragma once
// Where the logical screen sits in the page's canvas: letterboxed, its proportions kept, on
// whole pixels.

#include "engine/geometry.h"

namespace platform {

// device pixel = logical unit * scale + offset.
struct ScreenFit {
  double scale = 0;
  double offsetX = 0;
  double offsetY = 0;
};

// The largest fit of the logical screen that keeps its proportions, centred on whole pixels;
// scale 0 when the canvas is empty.
ScreenFit fitScreen(int pixelWidth, int pixelHeight);
// The logical point under a device pixel; (-1, -1), off the screen, when nothing is shown.
engine::Vec2 deviceToLogical(const ScreenFit& fit, engine::Vec2 device);
// The device pixel of a logical point.
engine::Vec2 logicalToDevice(const ScreenFit& fit, engine::Vec2 logical);
// The map from logical units to device pixels.
engine::Affine fitTransform(const ScreenFit& fit);

}  // namespace platform
