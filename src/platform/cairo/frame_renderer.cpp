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
