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
#include "platform/cairo/planned_damage.h"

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
  // With a frame plan: the survey it was made from, and its damage.
  const engine::TreeSurvey* survey = nullptr;
  const FrameDamage* damage = nullptr;
};

// The screen's background, where no layer will cover it opaquely; false when cr's surface
// cannot be filled that way.
bool fillBackground(cairo_t* cr, const engine::Letterbox& box, const PixelBox& area, const FrameDamage* damage) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  PixelRegion shown(
      overlapOf({whole(box.shown.x), whole(box.shown.y), whole(box.shown.width), whole(box.shown.height)}, area));
  if (damage) shown.subtract(damage->covered());
  return fillRegion({target, whole(-offsetX), whole(-offsetY)}, kBackgroundColour, std::move(shown));
}

// Paints the part `area` of the frame (device pixels) that cr's surface holds.
void paintFrame(const Trees& trees, cairo_t* cr, int pixelWidth, int pixelHeight, LayerCache* layers,
                const PixelBox& area) {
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
    if (!fillBackground(cr, box, area, trees.damage)) {
      cairo_set_source_rgba(cr, kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 1);
      cairo_paint(cr);
    }
    const engine::Affine toDevice = engine::deviceTransform(box);
    CairoCanvas canvas(cr, toDevice, layers);
    // The area on the logical screen, with room for antialiasing on every side.
    const engine::Rect reach = toDevice.inverted().applyToRect(
        engine::Rect::of(area.left - kBandEdgePixels, area.top - kBandEdgePixels, area.width + 2 * kBandEdgePixels,
                         area.height + 2 * kBandEdgePixels));
    const engine::Rect view = engine::shownView(box);
    const auto draw = [&](const engine::Node& tree) {
      if (trees.survey) {
        engine::renderTree(tree, canvas, view, reach, *trees.survey);
      } else {
        engine::renderTree(tree, canvas, view, reach);
      }
    };
    draw(trees.root);
    if (trees.overlay) draw(*trees.overlay);
    if (trees.topmost) draw(*trees.topmost);
  }
  cairo_restore(cr);
}

// The image surface under cr when it can be cut into boxes, else null.
cairo_surface_t* bandableTarget(cairo_t* cr, int pixelHeight) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
  cairo_surface_flush(target);
  if (!cairo_image_surface_get_data(target) || cairo_image_surface_get_height(target) < pixelHeight) return nullptr;
  double dx = 0, dy = 0;
  cairo_surface_get_device_offset(target, &dx, &dy);
  return dx == 0 && dy == 0 ? target : nullptr;
}

// Paints the box of the target through a surface of its own, which shares the target's
// memory, so that boxes painted at once never touch each other's pixels.
void paintBox(const Trees& trees, cairo_surface_t* target, const PixelBox& area, int pixelWidth, int pixelHeight,
              LayerCache* layers) {
  const int stride = cairo_image_surface_get_stride(target);
  constexpr int kPixelBytes = 4;
  cairo_surface_t* part = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(area.top) * stride +
          static_cast<std::ptrdiff_t>(area.left) * kPixelBytes,
      cairo_image_surface_get_format(target), area.width, area.height, stride);
  cairo_surface_set_device_offset(part, -area.left, -area.top);
  cairo_t* cr = cairo_create(part);
  paintFrame(trees, cr, pixelWidth, pixelHeight, layers, area);
  cairo_destroy(cr);
  cairo_surface_flush(part);
  cairo_surface_destroy(part);
}

int bandsFor(int threads, int pixelHeight) {
  return std::clamp(std::min(threads, pixelHeight / kMinBandRows), 1, kMaxRenderThreads);
}

// Paints the boxes (the whole frame when none is given), each cut into bands of rows painted
// at once on the pool's threads; tells which boxes it painted (the whole frame when cr's
// surface cannot be cut).
std::vector<PixelBox> paintAll(const Trees& trees, cairo_t* cr, int pixelWidth, int pixelHeight, LayerCache* layers,
                               ThreadPool& pool, const std::vector<PixelBox>* only = nullptr) {
  const PixelBox frame{0, 0, pixelWidth, pixelHeight};
  const int threads = pool.workers() + 1;
  cairo_surface_t* target = only || bandsFor(threads, pixelHeight) > 1 ? bandableTarget(cr, pixelHeight) : nullptr;
  if (!target) {
    paintFrame(trees, cr, pixelWidth, pixelHeight, layers, frame);
    return {frame};
  }
  const std::vector<PixelBox> boxes = only ? *only : std::vector<PixelBox>{frame};
  // Every box is cut where the whole frame's bands meet, so that a drawing is cut at the same
  // rows whichever part of the frame is painted (cairo may rasterise a cut edge a level apart).
  const int bands = bandsFor(threads, pixelHeight);
  const auto rowOf = [&](int band) { return pixelHeight * band / bands; };
  std::vector<PixelBox> parts;
  for (const PixelBox& box : boxes) {
    for (int band = 0; band < bands; ++band) {
      const PixelBox part = overlapOf(box, {0, rowOf(band), pixelWidth, rowOf(band + 1) - rowOf(band)});
      if (!part.empty()) parts.push_back(part);
    }
  }
  // The largest first, so that the threads run out of work at about the same time.
  std::stable_sort(parts.begin(), parts.end(), [](const PixelBox& a, const PixelBox& b) {
    return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
  });
  pool.run(static_cast<int>(parts.size()), [&](int part) {
    paintBox(trees, target, parts[static_cast<size_t>(part)], pixelWidth, pixelHeight, layers);
  });
  cairo_surface_mark_dirty(target);
  return boxes;
}

// Surveys every screen object, topmost first, before the frame is planned.
void survey(const Trees& trees, const engine::Rect& view, engine::TreeSurvey& survey) {
  survey.clear();
  if (trees.topmost) engine::surveyTree(*trees.topmost, view, survey);
  if (trees.overlay) engine::surveyTree(*trees.overlay, view, survey);
  engine::surveyTree(trees.root, view, survey);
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

FrameRenderer::FrameRenderer(int threads, bool keepLayers, bool paintsChanges)
    : layers_(keepLayers), pool_(std::clamp(threads, 1, kMaxRenderThreads) - 1), paintsChanges_(paintsChanges) {}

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
    plan_.clear();
    damage_.forget();
    width_ = pixelWidth;
    height_ = pixelHeight;
  }
  const auto start = std::chrono::steady_clock::now();
  const Trees trees{root, overlay, topmost, &survey_, &damage_};
  survey_.clear();
  const engine::Letterbox box = engine::fitLetterbox(pixelWidth, pixelHeight);
  const engine::Affine base = engine::deviceTransform(box);
  if (box.scale > 0) survey(trees, engine::shownView(box), survey_);
  plan_.make(survey_, base, pixelWidth, pixelHeight, layers_.skills());
  layers_.beginFrame(pixelWidth, pixelHeight, plan_);
  // The damage is worked out in every frame, so that it knows the last one painted.
  damage_.begin();
  addPlannedFrame(damage_, survey_, plan_, layers_, base);
  const std::vector<PixelBox> changed = damage_.paint({0, 0, pixelWidth, pixelHeight});
  painted_ = paintAll(trees, cr, pixelWidth, pixelHeight, &layers_, pool_, paintsChanges_ ? &changed : nullptr);
  cost_.paintedShare = 0;
  for (const PixelBox& b : painted_) {
    cost_.paintedShare += static_cast<double>(b.width) * b.height / (static_cast<double>(pixelWidth) * pixelHeight);
  }
  for (const PlannedLayer& planned : plan_.layers()) {
    cost_.layersDrawn += planned.draws() ? 1 : 0;
    cost_.layersScaled += planned.scales() ? 1 : 0;
  }
  layers_.endFrame(plan_);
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
