#pragma once
// Draws the display tree into a cairo surface of any pixel size, letterboxed to the logical
// screen, and maps window pixels back to logical units for input.

#include <cairo.h>

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace platform {

// Where the logical screen sits in a surface: device = logical * scale + offset.
struct Letterbox {
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;
};

// The largest aspect-keeping fit, centred on whole pixels; scale 0 for an empty surface.
Letterbox fitLetterbox(int pixelWidth, int pixelHeight);
// The logical point under a device pixel position; off the screen (-1, -1) when nothing is shown.
engine::Vec2 toLogical(const Letterbox& box, double px, double py);
// The device pixel position of a logical point.
engine::Vec2 toDevice(const Letterbox& box, engine::Vec2 logical);
// The map from logical units to device pixels, as CairoCanvas takes it.
engine::Affine deviceTransform(const Letterbox& box);

// Paints the whole surface: letterbox bars, the screen's background, then the tree.
void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay = nullptr);

// The largest scale writePng accepts, which keeps an image near a quarter of a gigabyte.
inline constexpr double kMaxPngScale = 8;
// Renders the logical screen at scale (0 < scale <= kMaxPngScale) into a PNG file.
bool writePng(const engine::Node& root, const std::string& path, double scale = 1.0);

}  // namespace platform
