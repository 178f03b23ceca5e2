#pragma once
// Draws the display tree into a cairo surface of any pixel size, letterboxed to the logical
// screen, and maps window pixels back to logical units for input.

#include <cairo.h>

#include <string>

#include "engine/geometry.h"
#include "engine/letterbox.h"
#include "engine/node.h"

namespace platform {

// A band shorter than this costs more in walking the tree again than it saves in pixels.
inline constexpr int kMinBandRows = 96;
inline constexpr int kMaxRenderThreads = 8;

// Paints the whole surface: letterbox bars, the screen's background, then the tree. With
// threads > 1 an image surface is painted as that many bands of rows at once, each on its own
// thread; the tree must not change until the call returns.
void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay = nullptr, int threads = 1);

// The largest scale writePng accepts, which keeps an image near a quarter of a gigabyte.
inline constexpr double kMaxPngScale = 8;
// Renders the logical screen at scale (0 < scale <= kMaxPngScale) into a PNG file.
bool writePng(const engine::Node& root, const std::string& path, double scale = 1.0);

}  // namespace platform
