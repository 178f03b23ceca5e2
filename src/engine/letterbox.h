#pragma once
// Where the logical screen sits in a back end's pixels: letterboxed, its proportions kept, on
// whole pixels. device pixel = logical unit * scale + offset.

#include "engine/geometry.h"
#include "engine/logical_screen.h"

namespace engine {

// The widest window whose margins beside the logical screen show the artwork beyond it, and how
// far beyond each side of the screen the artwork must therefore reach: 208 units at 21:9. A
// wider window shows bars past that.
inline constexpr double kWidestAspect = 21.0 / 9.0;
inline constexpr double kSideMargin = (kScreenHeight * kWidestAspect - kScreenWidth) / 2;
// The same above and below for the tallest window, a 4:3 tablet: 125.25 units. A taller window
// shows bars past that.
inline constexpr double kTallestAspect = 4.0 / 3.0;
inline constexpr double kTopMargin = (kScreenWidth / kTallestAspect - kScreenHeight) / 2;

struct Letterbox {
  double scale = 0;
  double offsetX = 0;
  double offsetY = 0;
  // The device pixels a frame paints, on whole pixels: the screen with as much of its margins
  // (beside it, or above and below it) as the window holds; the rest are bars.
  Rect shown{};
};

// The largest fit that keeps the proportions, centred on whole pixels; scale 0 when empty.
Letterbox fitLetterbox(int pixelWidth, int pixelHeight);
// What a frame shows of the logical plane (the part of it under `shown`), in logical units.
Rect shownView(const Letterbox& box);
// The logical point under a device pixel; (-1, -1), off the screen, when nothing is shown.
Vec2 toLogical(const Letterbox& box, double px, double py);
// The device pixel of a logical point.
Vec2 toDevice(const Letterbox& box, Vec2 logical);
// The map from logical units to device pixels.
Affine deviceTransform(const Letterbox& box);

}  // namespace engine
