#include "platform/cairo/frame_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/logical_screen.h"
#include "engine/render.h"
#include "platform/cairo/cairo_canvas.h"

namespace platform {
namespace {

constexpr engine::Color kLetterboxColour = engine::Color::hex(0x060607);
constexpr engine::Color kBackgroundColour = engine::Color::hex(0x1e2329);
// Antialiasing can reach this far past a drawing's bounds, so a band draws what comes this near.
constexpr int kBandEdgePixels = 2;

struct Trees {
  const engine::Node& root;
  const engine::Node* overlay;
  const engine::Node* topmost;
};

void paintFrame(const Trees& trees, cairo_t* cr, int pixelWidth, int pixelHeight, LayerCache* layers, int top,
                int bottom) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const engine::Letterbox box = engine::fitLetterbox(pixelWidth, pixelHeight);
  // The bars alone: the screen is painted over in full just below.
  cairo_set_source_rgba(cr, kLetterboxColour.r, kLetterboxColour.g, kLetterboxColour.b, 1);
  cairo_rectangle(cr, 0, 0, pixelWidth, pixelHeight);
  if (box.scale > 0) cairo_rectangle(cr, box.shown.x, box.shown.y, box.shown.width, box.shown.height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (box.scale > 0) {
    // On whole pixels, so the bars have crisp edges and every band cuts the same clip.
    cairo_rectangle(cr, box.shown.x, box.shown.y, box.shown.width, box.shown.height);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 1);
    cairo_paint(cr);
    const engine::Affine toDevice = engine::deviceTransform(box);
    CairoCanvas canvas(cr, toDevice, layers);
    // The band's rows on the logical screen, with room for antialiasing on either side.
    const engine::Rect rows = toDevice.inverted().applyToRect(
        engine::Rect::of(0, top - kBandEdgePixels, pixelWidth, bottom - top + 2 * kBandEdgePixels));
    const engine::Rect view = engine::shownView(box);
    engine::renderTree(trees.root, canvas, view, rows);
    if (trees.overlay) engine::renderTree(*trees.overlay, canvas, view, rows);
    if (trees.topmost) engine::renderTree(*trees.topmost, canvas, view, rows);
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
void paintBand(const Trees& trees, cairo_surface_t* target, int top, int bottom, int pixelWidth, int pixelHeight,
               LayerCache* layers) {
  const int stride = cairo_image_surface_get_stride(target);
  cairo_surface_t* band = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(top) * stride,
      cairo_image_surface_get_format(target), cairo_image_surface_get_width(target), bottom - top, stride);
  cairo_surface_set_device_offset(band, 0, -top);
  cairo_t* cr = cairo_create(band);
  paintFrame(trees, cr, pixelWidth, pixelHeight, layers, top, bottom);
  cairo_destroy(cr);
  cairo_surface_flush(band);
  cairo_surface_destroy(band);
}

int bandsFor(int threads, int pixelHeight) {
  return std::clamp(std::min(threads, pixelHeight / kMinBandRows), 1, kMaxRenderThreads);
}

void paintAll(const Trees& trees, cairo_t* cr, int pixelWidth, int pixelHeight, LayerCache* layers, ThreadPool& pool) {
  const int bands = bandsFor(pool.workers() + 1, pixelHeight);
  cairo_surface_t* target = bands > 1 ? bandableTarget(cr, pixelHeight) : nullptr;
  if (!target) {
    paintFrame(trees, cr, pixelWidth, pixelHeight, layers, 0, pixelHeight);
    return;
  }
  const auto rowOf = [&](int band) { return pixelHeight * band / bands; };
  pool.run(bands,
           [&](int band) { paintBand(trees, target, rowOf(band), rowOf(band + 1), pixelWidth, pixelHeight, layers); });
  cairo_surface_mark_dirty(target);
}

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight, const engine::Node* overlay,
                 int threads) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  ThreadPool pool(bandsFor(threads, pixelHeight) - 1);
  paintAll({root, overlay, nullptr}, cr, pixelWidth, pixelHeight, nullptr, pool);
}

FrameRenderer::FrameRenderer(int threads, bool keepLayers)
    : layers_(keepLayers), pool_(std::clamp(threads, 1, kMaxRenderThreads) - 1) {}

bool FrameRenderer::render(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                           const engine::Node* overlay, const engine::Node* topmost) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return false;
  if (!changed(root, pixelWidth, pixelHeight, overlay, topmost)) return false;
  paint(root, cr, pixelWidth, pixelHeight, overlay, topmost);
  return true;
}

bool FrameRenderer::changed(const engine::Node& root, int pixelWidth, int pixelHeight, const engine::Node* overlay,
                            const engine::Node* topmost) {
  cost_ = {};
  const auto start = std::chrono::steady_clock::now();
  // Both watches look, so that each remembers this frame; topmost coming or going is a change.
  const bool below = watch_.changed(root, overlay, pixelWidth, pixelHeight);
  const bool above =
      topmost ? topmostWatch_.changed(*topmost, nullptr, pixelWidth, pixelHeight) || !topmostShown_ : topmostShown_;
  cost_.checkMs = msSince(start);
  return below || above;
}

void FrameRenderer::paint(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                          const engine::Node* overlay, const engine::Node* topmost) {
  topmostShown_ = topmost != nullptr;
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  if (pixelWidth != width_ || pixelHeight != height_) {
    layers_.clear();
    width_ = pixelWidth;
    height_ = pixelHeight;
  }
  const auto start = std::chrono::steady_clock::now();
  layers_.beginFrame(pixelWidth, pixelHeight);
  paintAll({root, overlay, topmost}, cr, pixelWidth, pixelHeight, &layers_, pool_);
  cost_.layersDrawn = layers_.drawnThisFrame();
  cost_.layersScaled = layers_.scaledThisFrame();
  layers_.endFrame();
  cost_.paintMs = msSince(start);
  cost_.painted = true;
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
