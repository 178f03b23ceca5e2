#pragma once
// Draws the display tree into a cairo surface of any pixel size, letterboxed to the logical
// screen, and maps window pixels back to logical units for input.

#include <cairo.h>

#include <string>

#include "engine/geometry.h"
#include "engine/letterbox.h"
#include "engine/node.h"

namespace platform {

// Where the logical screen sits in a surface: device = logical * scale + offset.
// The letterbox is the engine's; the desktop and the tests name it from here.
using engine::Letterbox;
using engine::deviceTransform;
using engine::fitLetterbox;
using engine::toDevice;
using engine::toLogical;

// Paints the whole surface: letterbox bars, the screen's background, then the tree.
void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay = nullptr);

// The largest scale writePng accepts, which keeps an image near a quarter of a gigabyte.
inline constexpr double kMaxPngScale = 8;
// Renders the logical screen at scale (0 < scale <= kMaxPngScale) into a PNG file.
bool writePng(const engine::Node& root, const std::string& path, double scale = 1.0);

}  // namespace platform
