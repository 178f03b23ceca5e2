#include "platform/cairo/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/digest.h"
#include "engine/layer_pixels.h"
#include "engine/path_direction.h"
#include "engine/text.h"
#include "platform/canvas_frames.h"

namespace platform {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

cairo_matrix_t toCairo(const engine::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void setSource(cairo_t* cr, const engine::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A segment with no subpath before it starts at the origin, as the engine's flattening has it.
void startIfNeeded(cairo_t* cr) {
  if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
}

void appendCommands(cairo_t* cr, const std::vector<engine::PathCommand>& commands) {
  for (const engine::PathCommand& c : commands) {
    switch (c.kind) {
      case engine::PathCommand::MoveTo:
        cairo_move_to(cr, c.p1.x, c.p1.y);
        break;
      case engine::PathCommand::LineTo:
        startIfNeeded(cr);
        cairo_line_to(cr, c.p1.x, c.p1.y);
        break;
      case engine::PathCommand::CubicTo:
        startIfNeeded(cr);
        cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
        break;
      case engine::PathCommand::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

void appendPath(cairo_t* cr, const engine::Path& path) { appendCommands(cr, path.commands()); }

// Under the non-zero rule overlapping subpaths of opposite direction cancel out; running every
// path of a clip the same way round makes the clip their union.
void appendClipPath(cairo_t* cr, const engine::Path& path, const engine::Affine& toScreen) {
  if (engine::signedArea(path) * toScreen.determinant() < 0) {
    appendCommands(cr, engine::reversedCommands(path));
  } else {
    appendPath(cr, path);
  }
}

// Cairo refuses malformed UTF-8 by putting the whole context into an error state for good, so
// a bad byte from a damaged save must never reach it.
std::string validUtf8(std::string_view s) {
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    std::uint32_t code = len == 1 ? lead : lead & (0x7fu >> len);
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      ok = (next & 0xc0) == 0x80;
      code = (code << 6) | (next & 0x3f);
    }
    ok = ok && code >= kSmallest[len] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    if (ok) {
      out.append(s.substr(i, len));
      i += len;
    } else {
      out += "\xef\xbf\xbd";
      ++i;
    }
  }
  return out;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  lines.push_back(text.substr(from));
  return lines;
}

// Past this size in device pixels cairo's FreeType back end cannot make the font and loses
// what it allocated for it; a glyph that size is many screens tall and shows no text anyway.
constexpr double kLargestDeviceFontSize = 32768;

bool fontTooLarge(cairo_t* cr, double size) {
  double wx = size, wy = 0, hx = 0, hy = size;
  cairo_user_to_device_distance(cr, &wx, &wy);
  cairo_user_to_device_distance(cr, &hx, &hy);
  return std::max(std::hypot(wx, wy), std::hypot(hx, hy)) > kLargestDeviceFontSize;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, const engine::Affine& base, LayerCache* layers)
    : cr_(cr),
      base_(base),
      regularFace_(cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)),
      boldFace_(cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)),
      fontOptions_(cairo_font_options_create()),
      layers_(layers) {
  // Hinted metrics give whole-pixel advances, so with the line's start on a whole pixel every
  // glyph lands on one: crisp text, and cairo draws a line that the edge of a painted band
  // cuts through the same on both sides (at fractional places it takes another path there).
  cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_ON);
}

CairoCanvas::~CairoCanvas() {
  if (recording_.layer) endLayer();
  closeFramesDownTo(*this, frames_, 0);
  cairo_font_options_destroy(fontOptions_);
  cairo_font_face_destroy(boldFace_);
  cairo_font_face_destroy(regularFace_);
}

bool CairoCanvas::applyMatrix(const engine::Affine& toScreen) {
  const cairo_matrix_t m = toCairo(base_ * toScreen);
  cairo_matrix_t inverse = m;
  // Cairo takes a matrix it cannot invert as a fatal error of the context, and a node scaled
  // to zero on its way in or out is common.
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return false;
  cairo_set_matrix(cr_, &m);
  return true;
}

void CairoCanvas::save() {
  applyPendingClip();
  cairo_save(cr_);
  frames_.push_back({false, 1, flat_, clips_});
}

void CairoCanvas::restore() {
  if (frames_.empty() || frames_.back().group) return;
  cairo_restore(cr_);
  flat_ = frames_.back().flat;
  clips_ = frames_.back().clips;
  frames_.pop_back();
  if (pendingDepth_ > frames_.size()) pendingClip_.clear();
}

void CairoCanvas::setTransform(const engine::Affine& toScreen) { flat_ = !applyMatrix(toScreen); }

void CairoCanvas::fillPath(const engine::Path& path, const engine::Fill& fill) {
  if (flat_) return;
  applyPendingClip();
  cairo_new_path(cr_);
  appendPath(cr_, path);
  cairo_set_fill_rule(cr_, fill.rule == engine::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  if (fill.gradient) {
    const engine::LinearGradient& g = *fill.gradient;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y);
    cairo_pattern_add_color_stop_rgba(pattern, 0, g.start.r, g.start.g, g.start.b, g.start.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, g.end.r, g.end.g, g.end.b, g.end.a);
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);
  } else {
    setSource(cr_, fill.color);
  }
  cairo_fill(cr_);
}

void CairoCanvas::strokePath(const engine::Path& path, const engine::Stroke& stroke) {
  if (flat_ || !(stroke.width > 0) || !std::isfinite(stroke.width)) return;
  applyPendingClip();
  cairo_new_path(cr_);
  appendPath(cr_, path);
  cairo_set_line_width(cr_, stroke.width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  setSource(cr_, stroke.color);
  cairo_stroke(cr_);
}

void CairoCanvas::drawText(const engine::Text& text) {
  const engine::TextStyle& style = text.style;
  if (flat_ || text.text.empty() || !(style.size > 0) || !std::isfinite(style.size)) return;
  if (fontTooLarge(cr_, style.size)) return;
  applyPendingClip();
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_set_font_face(cr_, style.bold ? boldFace_ : regularFace_);
  cairo_set_font_size(cr_, style.size);
  cairo_set_font_options(cr_, fontOptions_);
  setSource(cr_, style.color);

  cairo_font_extents_t font;
  cairo_font_extents(cr_, &font);
  const double lineHeight = font.ascent + font.descent;
  const std::vector<std::string> lines = splitLines(validUtf8(text.text));
  const double top = (text.boxHeight - lineHeight * static_cast<double>(lines.size())) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, lines[i].c_str(), &extents);
    double x = 0;
    if (style.align == engine::TextAlign::Centre) x = (text.boxWidth - extents.x_advance) / 2;
    if (style.align == engine::TextAlign::Right) x = text.boxWidth - extents.x_advance;
    // The line starts on a whole device pixel.
    double px = x, py = top + lineHeight * static_cast<double>(i) + font.ascent;
    cairo_user_to_device(cr_, &px, &py);
    px = std::round(px);
    py = std::round(py);
    cairo_device_to_user(cr_, &px, &py);
    cairo_move_to(cr_, px, py);
    cairo_show_text(cr_, lines[i].c_str());
  }
  cairo_restore(cr_);
}

void CairoCanvas::clipTo(const std::vector<std::pair<engine::Affine, const engine::Path*>>& paths) {
  applyPendingClip();
  pendingClip_ = paths;
  pendingDepth_ = frames_.size();
  flat_ = !applyMatrix({});
}

void CairoCanvas::applyPendingClip() {
  if (pendingClip_.empty()) return;
  cairo_matrix_t current;
  cairo_get_matrix(cr_, &current);
  cairo_new_path(cr_);
  for (const auto& [toScreen, path] : pendingClip_) {
    if (!path || !applyMatrix(toScreen)) continue;
    appendClipPath(cr_, *path, toScreen);
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &current);
  ++clips_;
  pendingClip_.clear();
}

LayerCache::KeptMask CairoCanvas::keptMask(const ClipPaths& paths) {
  if (!layers_) return {};
  const int width = layers_->frameWidth(), height = layers_->frameHeight();
  engine::Digest key;
  key.add(static_cast<std::uint64_t>(width)).add(static_cast<std::uint64_t>(height));
  for (const auto& [toScreen, path] : paths) {
    if (!path) continue;
    const engine::Affine m = base_ * toScreen;
    key.add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty).add(path->digest());
  }
  return layers_->mask(key.value(), [&] { return drawClipMask(paths, width, height); });
}

cairo_surface_t* CairoCanvas::drawClipMask(const ClipPaths& paths, int frameWidth, int frameHeight) const {
  engine::Rect reach;
  for (const auto& [toScreen, path] : paths) {
    if (path) reach.include((base_ * toScreen).applyToRect(path->bounds()));
  }
  const engine::PixelBox box =
      engine::overlapOf(engine::outwardPixels(reach, 0, 0, engine::kLayerEdgePixels), {0, 0, frameWidth, frameHeight});
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(box.width, 1), std::max(box.height, 1));
  if (box.empty()) return mask;
  cairo_surface_set_device_offset(mask, -box.left, -box.top);
  cairo_t* cr = cairo_create(mask);
  for (const auto& [toScreen, path] : paths) {
    const cairo_matrix_t m = toCairo(base_ * toScreen);
    cairo_matrix_t inverse = m;
    if (!path || cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) continue;
    cairo_set_matrix(cr, &m);
    appendClipPath(cr, *path, toScreen);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  return mask;
}

void CairoCanvas::beginGroup(double alpha) {
  applyPendingClip();
  cairo_push_group(cr_);
  frames_.push_back({true, std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0), flat_, clips_});
}

void CairoCanvas::endGroup() {
  if (frames_.empty() || !frames_.back().group) return;
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, frames_.back().alpha);
  flat_ = frames_.back().flat;
  frames_.pop_back();
  if (pendingDepth_ > frames_.size()) pendingClip_.clear();
}

}  // namespace platform

namespace platform {
namespace {

// Past what the frame shows now, a layer keeps this share of the frame's size on every side,
// so that the scene under the scope can move a while before its layer is drawn again.
// A layer up to this many frames' worth of pixels is kept whole.
constexpr double kWholeLayerFrames = 4;
// A layer keeps the picture it held before while that is at most this share of the frame.
constexpr double kBeforeShare = 0.25;
// How far past its drawings' bounds a screen object can change pixels: a layer's edge room,
// which grows with the layer while it is scaled, and a pixel of the filter that scales it.
constexpr int kReachPixels = engine::kLayerEdgePixels + 2;

}  // namespace

void CairoCanvas::retire(Layer& layer) const {
  const PixelBox& box = layer.now.box;
  const double frame = static_cast<double>(layers_->frameWidth()) * layers_->frameHeight();
  if (layers_->keeps() && layer.now.surface && static_cast<double>(box.width) * box.height <= frame * kBeforeShare) {
    layer.before.swap(layer.now);
  }
  layer.now.drop();
}

engine::KeptLayer CairoCanvas::keptOf(const Layer& layer) const {
  // Without keeping, a bitmap serves only the frame that drew it (its other bands).
  return {.history = layer.history,
          .now = layer.now.surface ? &layer.now : nullptr,
          .nowServes = layers_->keeps() || layer.drawnInFrame == layers_->frame(),
          .before = layer.before.surface ? &layer.before : nullptr,
          .grownScaled = layer.grownScaledInFrame == layers_->frame()};
}

engine::LayerDecision CairoCanvas::plan(const engine::LayerRequest& request, const engine::LayerPlace& place,
                                        const Layer& layer) const {
  static constexpr engine::LayerSkills kSkills{.resumes = true, .flipsBack = true, .wholeFrames = kWholeLayerFrames};
  engine::LayerSkills skills = kSkills;
  skills.keeps = layers_->keeps();
  return engine::planLayer(request, place, keptOf(layer), layers_->frameWidth(), layers_->frameHeight(), skills);
}

engine::LayerUse CairoCanvas::compositeKept(Layer& layer, std::unique_lock<std::mutex> hold,
                                            const engine::LayerPlace& place) {
  cairo_surface_t* pixels = cairo_surface_reference(layer.now.surface);
  const std::shared_ptr<const AlphaRegions> regions = layer.now.alpha;
  const PixelRegion* hidden = hiddenIn(layer);
  hold.unlock();
  composite(pixels, place.originX, place.originY, place.alpha, regions.get(), hidden);
  cairo_surface_destroy(pixels);
  return engine::LayerUse::Composited;
}

void CairoCanvas::surveyPiece(const engine::ScreenPiece& piece) {
  if (!layers_ || recording_.layer) return;
  FrameDamage& damage = layers_->damage();
  const PixelBox frame{0, 0, layers_->frameWidth(), layers_->frameHeight()};
  const PixelBox box =
      piece.bounds.empty
          ? PixelBox{}
          : engine::overlapOf(engine::outwardPixels(base_.applyToRect(piece.bounds), 0, 0, kReachPixels), frame);
  bool direct = true, scaled = false;
  PixelRegion opaque;
  const std::optional<engine::LayerPlace> place =
      piece.offered ? engine::placeLayer(piece.layer, base_) : std::optional<engine::LayerPlace>{};
  if (place) {
    const engine::LayerRequest& request = piece.layer;
    Layer& layer = layers_->layer(request.id);
    std::lock_guard<std::mutex> hold(layer.lock);
    layer.history.see(layers_->frame(), request.content, place->m);
    layer.usedInFrame = layers_->frame();
    layer.hidden = damage.covered();
    layer.hiddenInFrame = layers_->frame();
    const engine::LayerStep step = plan(request, *place, layer).step;
    direct = step == engine::LayerStep::Direct;
    scaled = layer.history.resizing;
    // A layer reused as it is, at full opacity and straight on the frame, covers its opaque
    // pixels (within its mask's full coverage) with exactly its own.
    if (step == engine::LayerStep::Reuse && piece.hides && place->alpha >= 1 && layer.now.alpha) {
      opaque = placed(layer.now.alpha->opaque, placedLayer(layer.now.surface, place->originX, place->originY));
      if (piece.masked) {
        const LayerCache::KeptMask mask = keptMask(piece.clip);
        if (mask.surface && mask.coverage) {
          opaque.intersect(placed(mask.coverage->opaque, placedMask(mask.surface)));
        } else {
          opaque = PixelRegion();
        }
        if (mask.surface) cairo_surface_destroy(mask.surface);
      }
      opaque.intersect(PixelRegion(frame));
    }
  }
  // How it is drawn counts as much as what: straight, from its bitmap, or from its bitmap scaled.
  engine::Digest look;
  look.add(piece.look).add(direct).add(scaled);
  damage.add(piece.id, look.value(), box, std::move(opaque));
}

engine::LayerUse CairoCanvas::beginLayer(const engine::LayerRequest& request, engine::Rect& kept) {
  if (!layers_ || recording_.layer) return engine::LayerUse::Direct;
  const std::optional<engine::LayerPlace> found = engine::placeLayer(request, base_);
  if (!found) return engine::LayerUse::Direct;
  const engine::LayerPlace& place = *found;

  Layer& layer = layers_->layer(request.id);
  std::unique_lock<std::mutex> hold(layer.lock);
  const std::uint64_t frame = layers_->frame();
  layer.history.see(frame, request.content, place.m);
  layer.usedInFrame = frame;
  const engine::LayerDecision decision = plan(request, place, layer);
  switch (decision.step) {
    case engine::LayerStep::Direct:
      retire(layer);
      return engine::LayerUse::Direct;
    case engine::LayerStep::Reuse:
      return compositeKept(layer, std::move(hold), place);
    case engine::LayerStep::ReuseScaled: {
      cairo_surface_t* pixels = cairo_surface_reference(layer.now.surface);
      ++layer.scaledInFrame;
      const PixelRegion* hidden = hiddenIn(layer);
      hold.unlock();
      compositeScaled(pixels, decision.toDevice, place.alpha, hidden);
      cairo_surface_destroy(pixels);
      return engine::LayerUse::Composited;
    }
    case engine::LayerStep::Resume:
      return recordInto(layer, std::move(hold), request, place.m, place, decision.resumeAt, kept);
    case engine::LayerStep::ResumeScaled: {
      ++layer.scaledInFrame;
      layer.grownScaledInFrame = frame;
      recording_.scaled = true;
      recording_.toDevice = decision.toDevice;
      const engine::Affine linear = layer.now.linear;
      return recordInto(layer, std::move(hold), request, linear, place, decision.resumeAt, kept);
    }
    case engine::LayerStep::FlipBack:
      layer.now.swap(layer.before);
      return compositeKept(layer, std::move(hold), place);
    case engine::LayerStep::Nothing:
      retire(layer);
      layer.now.content = request.content;
      return engine::LayerUse::Composited;
    case engine::LayerStep::DrawInto:
      break;
  }
  const PixelBox& box = decision.box;
  retire(layer);
  layer.now.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  cairo_surface_set_device_offset(layer.now.surface, -box.left, -box.top);
  layer.now.box = box;
  return recordInto(layer, std::move(hold), request, place.m, place, 0, kept);
}

engine::LayerUse CairoCanvas::recordInto(Layer& layer, std::unique_lock<std::mutex> hold,
                                         const engine::LayerRequest& request, const engine::Affine& linear,
                                         const engine::LayerPlace& place, size_t resumeAt, engine::Rect& kept) {
  layer.now.drawnFor(request, linear);
  layer.drawnInFrame = layers_->frame();

  recording_.layer = &layer;
  recording_.hold = std::move(hold);
  recording_.frameCr = cr_;
  recording_.frameBase = base_;
  recording_.frameFlat = flat_;
  recording_.frameDepth = frames_.size();
  recording_.originX = place.originX;
  recording_.originY = place.originY;
  recording_.alpha = place.alpha;
  recording_.resumeAt = resumeAt;
  recording_.framePendingClip = std::move(pendingClip_);
  recording_.framePendingDepth = pendingDepth_;
  pendingClip_.clear();
  cr_ = cairo_create(layer.now.surface);
  // The renderer draws the layer in its root's space, which maps to the layer's pixels by the
  // linear part alone: nothing of where the layer stands enters its pixels.
  base_ = {linear.a, linear.b, linear.c, linear.d, 0, 0};
  flat_ = false;
  kept = engine::keptInRootSpace(base_, layer.now.box);
  return engine::LayerUse::DrawInto;
}

void CairoCanvas::endLayer() {
  if (!recording_.layer) return;
  closeFramesDownTo(*this, frames_, recording_.frameDepth);
  cairo_destroy(cr_);
  Layer& layer = *recording_.layer;
  cairo_surface_flush(layer.now.surface);
  layer.now.alpha = std::make_shared<const AlphaRegions>(alphaRegions(layer.now.surface));
  const std::shared_ptr<const AlphaRegions> regions = layer.now.alpha;
  const PixelRegion* hidden = hiddenIn(layer);
  cairo_surface_t* pixels = cairo_surface_reference(layer.now.surface);
  recording_.hold.unlock();
  recording_.layer = nullptr;
  recording_.resumeAt = 0;
  cr_ = recording_.frameCr;
  base_ = recording_.frameBase;
  flat_ = recording_.frameFlat;
  pendingClip_ = std::move(recording_.framePendingClip);
  pendingDepth_ = recording_.framePendingDepth;
  recording_.framePendingClip.clear();
  if (recording_.scaled) {
    recording_.scaled = false;
    compositeScaled(pixels, recording_.toDevice, recording_.alpha, hidden);
  } else {
    composite(pixels, recording_.originX, recording_.originY, recording_.alpha, regions.get(), hidden);
  }
  cairo_surface_destroy(pixels);
}

void CairoCanvas::compositeScaled(cairo_surface_t* pixels, const engine::Affine& toDevice, double alpha,
                                  const PixelRegion* hidden) {
  // The map from the layer's own pixels, which its device offset places around its origin.
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(pixels, &offsetX, &offsetY);
  const engine::Affine toFrame = toDevice * engine::Affine::translation(-offsetX, -offsetY);
  if (alpha >= 1 && clips_ == 0) {
    PixelRegion within = frameClip();
    if (hidden) within.subtract(*hidden);
    const std::optional<PlacedPixels> target = straightTarget();
    if (target && pendingClip_.empty() && compositeScaledOver(*target, pixels, toFrame, nullptr, nullptr, within)) {
      return;
    }
    // Under a clip the layer goes through the clip's kept mask, as when it stands still.
    const LayerCache::KeptMask mask = pendingClip_.empty() ? LayerCache::KeptMask{} : keptMask(pendingClip_);
    if (mask.surface) {
      const PlacedPixels through = placedMask(mask.surface);
      const bool done = target && mask.coverage &&
                        compositeScaledOver(*target, pixels, toFrame, &through, mask.coverage.get(), within);
      cairo_surface_destroy(mask.surface);
      if (done) return;
    }
  }
  applyPendingClip();
  cairo_save(cr_);
  const cairo_matrix_t matrix = toCairo(toDevice);
  cairo_set_matrix(cr_, &matrix);
  cairo_set_source_surface(cr_, pixels, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

std::optional<PlacedPixels> CairoCanvas::straightTarget() const {
  cairo_surface_t* target = cairo_get_target(cr_);
  const bool inGroup = std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.group; });
  if (inGroup || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  return PlacedPixels{target, static_cast<int>(-offsetX), static_cast<int>(-offsetY)};
}

PixelRegion CairoCanvas::frameClip() const {
  cairo_matrix_t current;
  cairo_get_matrix(cr_, &current);
  cairo_identity_matrix(cr_);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  cairo_set_matrix(cr_, &current);
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  return PixelRegion(PixelBox{whole(x1), whole(y1), whole(x2) - whole(x1), whole(y2) - whole(y1)});
}

const PixelRegion* CairoCanvas::hiddenIn(const Layer& layer) const {
  return layer.hiddenInFrame == layers_->frame() ? &layer.hidden : nullptr;
}

PlacedPixels placedLayer(cairo_surface_t* pixels, int originX, int originY) {
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(pixels, &offsetX, &offsetY);
  return {pixels, static_cast<int>(originX - offsetX), static_cast<int>(originY - offsetY)};
}

PlacedPixels placedMask(cairo_surface_t* mask) { return placedLayer(mask, 0, 0); }

void CairoCanvas::composite(cairo_surface_t* pixels, int x, int y, double alpha, const AlphaRegions* regions,
                            const PixelRegion* hidden) {
  const PlacedPixels source = placedLayer(pixels, x, y);
  const auto within = [&] {
    PixelRegion r = frameClip();
    if (hidden) r.subtract(*hidden);
    return r;
  };
  if (!pendingClip_.empty()) {
    // Straight under a clip and at full opacity the layer goes through the clip's kept mask,
    // the same in every band, since it is drawn once for the whole frame.
    const LayerCache::KeptMask mask = alpha >= 1 && clips_ == 0 ? keptMask(pendingClip_) : LayerCache::KeptMask{};
    if (mask.surface) {
      const PlacedPixels through = placedMask(mask.surface);
      const std::optional<PlacedPixels> target = straightTarget();
      if (!regions || !mask.coverage || !target ||
          !compositeOver(*target, source, *regions, &through, mask.coverage.get(), within())) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, pixels, x, y);
        cairo_mask_surface(cr_, mask.surface, 0, 0);
        cairo_restore(cr_);
      }
      cairo_surface_destroy(mask.surface);
      return;
    }
    applyPendingClip();
  }
  if (alpha >= 1 && clips_ == 0 && regions) {
    const std::optional<PlacedPixels> target = straightTarget();
    if (target && compositeOver(*target, source, *regions, nullptr, nullptr, within())) return;
  }
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  // The layer's device offset places its kept box around the origin.
  cairo_set_source_surface(cr_, pixels, x, y);
  if (alpha >= 1) {
    cairo_paint(cr_);
  } else {
    cairo_paint_with_alpha(cr_, alpha);
  }
  cairo_restore(cr_);
}

}  // namespace platform
