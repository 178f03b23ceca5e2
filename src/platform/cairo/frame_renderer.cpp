#include "platform/cairo/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <future>
#include <vector>

#include "engine/input.h"
#include "engine/render.h"
#include "platform/cairo/cairo_canvas.h"

namespace platform {
namespace {

constexpr engine::Color kLetterboxColour = engine::Color::hex(0x060607);
constexpr engine::Color kBackgroundColour = engine::Color::hex(0x1e2329);

void paintFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                const engine::Node* overlay) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, kLetterboxColour.r, kLetterboxColour.g, kLetterboxColour.b, 1);
  cairo_paint(cr);
  const engine::Letterbox box = engine::fitLetterbox(pixelWidth, pixelHeight);
  if (box.scale > 0) {
    // On whole pixels, so the bars have crisp edges and every band cuts the same clip.
    const double right = std::round(box.offsetX + engine::kScreenWidth * box.scale);
    const double bottom = std::round(box.offsetY + engine::kScreenHeight * box.scale);
    cairo_rectangle(cr, box.offsetX, box.offsetY, right - box.offsetX, bottom - box.offsetY);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 1);
    cairo_paint(cr);
    CairoCanvas canvas(cr, engine::deviceTransform(box));
    engine::renderTree(root, canvas);
    if (overlay) engine::renderTree(*overlay, canvas);
  }
  cairo_restore(cr);
}

// The image surface under cr when it can be cut into bands of rows, else null.
cairo_surface_t* bandableTarget(cairo_t* cr, int pixelHeight) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_surface_flush(target);
  if (!cairo_image_surface_get_data(target) || cairo_image_surface_get_height(target) < pixelHeight) return nullptr;
  double dx = 0, dy = 0;
  cairo_surface_get_device_offset(target, &dx, &dy);
  return dx == 0 && dy == 0 ? target : nullptr;
}

// Paints rows [top, bottom) of the target through a surface of their own, which shares the
// target's memory, so that bands never touch each other's pixels.
void paintBand(const engine::Node& root, cairo_surface_t* target, int top, int bottom, int pixelWidth,
               int pixelHeight, const engine::Node* overlay) {
  const int stride = cairo_image_surface_get_stride(target);
  cairo_surface_t* band = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(top) * stride,
      cairo_image_surface_get_format(target), cairo_image_surface_get_width(target), bottom - top, stride);
  cairo_surface_set_device_offset(band, 0, -top);
  cairo_t* cr = cairo_create(band);
  paintFrame(root, cr, pixelWidth, pixelHeight, overlay);
  cairo_destroy(cr);
  cairo_surface_flush(band);
  cairo_surface_destroy(band);
}

}  // namespace

void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay, int threads) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  const int bands = std::clamp(std::min(threads, pixelHeight / kMinBandRows), 1, kMaxRenderThreads);
  cairo_surface_t* target = bands > 1 ? bandableTarget(cr, pixelHeight) : nullptr;
  if (!target) {
    paintFrame(root, cr, pixelWidth, pixelHeight, overlay);
    return;
  }
  const auto rowOf = [&](int band) { return pixelHeight * band / bands; };
  std::vector<std::future<void>> others;
  for (int band = 1; band < bands; ++band) {
    others.push_back(std::async(std::launch::async, paintBand, std::cref(root), target, rowOf(band),
                                rowOf(band + 1), pixelWidth, pixelHeight, overlay));
  }
  paintBand(root, target, 0, rowOf(1), pixelWidth, pixelHeight, overlay);
  for (std::future<void>& done : others) done.get();
  cairo_surface_mark_dirty(target);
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
