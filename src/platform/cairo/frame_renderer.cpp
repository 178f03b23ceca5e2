#include "platform/cairo/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/render.h"
#include "platform/cairo/cairo_canvas.h"

namespace platform {
namespace {

constexpr engine::Color kLetterboxColour = engine::Color::hex(0x060607);
constexpr engine::Color kBackgroundColour = engine::Color::hex(0x1e2329);

}  // namespace

Letterbox fitLetterbox(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return {0, 0, 0};
  const double scale =
      std::min(pixelWidth / engine::kScreenWidth, pixelHeight / engine::kScreenHeight);
  // Whole-pixel offsets keep the screen's edges and every axis-aligned line crisp; the slack
  // absorbs the rounding of scale, which may make the fitted side a hair wider than the window.
  const auto offset = [scale](int pixels, double units) {
    return std::max(0.0, std::floor((pixels - units * scale) / 2 + 1e-6));
  };
  return {scale, offset(pixelWidth, engine::kScreenWidth),
          offset(pixelHeight, engine::kScreenHeight)};
}

engine::Vec2 toLogical(const Letterbox& box, double px, double py) {
  if (!(box.scale > 0)) return {-1, -1};
  return {(px - box.offsetX) / box.scale, (py - box.offsetY) / box.scale};
}

engine::Vec2 toDevice(const Letterbox& box, engine::Vec2 logical) {
  return {logical.x * box.scale + box.offsetX, logical.y * box.scale + box.offsetY};
}

engine::Affine deviceTransform(const Letterbox& box) {
  return {box.scale, 0, 0, box.scale, box.offsetX, box.offsetY};
}

void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, kLetterboxColour.r, kLetterboxColour.g, kLetterboxColour.b, 1);
  cairo_paint(cr);
  const Letterbox box = fitLetterbox(pixelWidth, pixelHeight);
  if (box.scale > 0) {
    cairo_rectangle(cr, box.offsetX, box.offsetY, engine::kScreenWidth * box.scale,
                    engine::kScreenHeight * box.scale);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 1);
    cairo_paint(cr);
    CairoCanvas canvas(cr, deviceTransform(box));
    engine::renderTree(root, canvas);
    if (overlay) engine::renderTree(*overlay, canvas);
  }
  cairo_restore(cr);
}

bool writePng(const engine::Node& root, const std::string& path, double scale) {
  if (!(scale > 0) || scale > kMaxPngScale) return false;
  const int width = std::max(1, static_cast<int>(std::lround(engine::kScreenWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(engine::kScreenHeight * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  renderFrame(root, cr, width, height);
  cairo_destroy(cr);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                       cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace platform
