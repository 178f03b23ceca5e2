#pragma once
// Where the logical screen sits in a back end's pixels: letterboxed, its proportions kept, on
// whole pixels. device pixel = logical unit * scale + offset.

#include "engine/geometry.h"

namespace engine {

struct Letterbox {
  double scale = 0;
  double offsetX = 0;
  double offsetY = 0;
};

// The largest fit that keeps the proportions, centred on whole pixels; scale 0 when empty.
Letterbox fitLetterbox(int pixelWidth, int pixelHeight);
// The logical point under a device pixel; (-1, -1), off the screen, when nothing is shown.
Vec2 toLogical(const Letterbox& box, double px, double py);
// The device pixel of a logical point.
Vec2 toDevice(const Letterbox& box, Vec2 logical);
// The map from logical units to device pixels.
Affine deviceTransform(const Letterbox& box);

}  // namespace engine
