/*
 * Draws the engine's paths, text, clips and groups on a cairo context and composites cached layer
 * bitmaps into it. Path and text calls draw nothing while flat_ is set, which happens when the
 * last transform could not be inverted. clipTo only records its clip; cairo gets it once something
 * is drawn, saved or grouped under it, unless a layer goes through a kept mask instead. Saves and
 * groups share one stack, so they must be closed in reverse order. showLayer follows the cache's
 * plan: it redirects the canvas to the layer's surface if that needs drawing, then composites the
 * result.
 */
#include "platform/cairo/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "platform/cairo/cairo_paths.h"
#include "platform/canvas_frames.h"
#include "platform/layers/layer_pixels.h"

namespace platform {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

void setSource(cairo_t* cr, const engine::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Cairo refuses malformed UTF-8 by putting the whole context into an error state for good, so
// a bad byte from a damaged save must never reach it.
std::string validUtf8(std::string_view s) {
  // Indexed by sequence length: the smallest code point that needs that many bytes. It refuses
  // overlong forms, such as C0 80, which decodes to 0 in two bytes where at least 0x80 is due.
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The length stays 0 for a stray continuation byte or a lead of 0xf8 and above, which makes
    // the sequence invalid below.
    const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    // The mask keeps the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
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
      // Only one byte is skipped, so that good text after a cut sequence survives: E2 82 41 gives
      // two replacement characters and then "A".
      ++i;
    }
  }
  return out;
}

// Gives one line more than there are newlines, so empty text makes one empty line and "a\n" makes
// "a" and an empty one, which still counts towards the height of the block.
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
  // Maps both sides of a square of the font size and takes the longer, so that rotation and uneven
  // scaling count too: size 20 under scales 2 and 3 gives 40 and 60, and 60 is compared.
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
  closeFramesDownTo(*this, frames_, 0);
  cairo_font_options_destroy(fontOptions_);
  cairo_font_face_destroy(boldFace_);
  cairo_font_face_destroy(regularFace_);
}

bool CairoCanvas::applyMatrix(const engine::Affine& toScreen) {
  const cairo_matrix_t m = toCairo(base_ * toScreen);
  // The test runs on a copy because cairo_matrix_invert overwrites its argument. On failure cairo
  // keeps the matrix it had, so callers must heed the result.
  cairo_matrix_t inverse = m;
  // Cairo takes a matrix it cannot invert as a fatal error of the context, and a node scaled
  // to zero on its way in or out is common.
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return false;
  cairo_set_matrix(cr_, &m);
  return true;
}

void CairoCanvas::save() {
  // The clip has to reach cairo before its save. Applied after it, the clip would be undone by the
  // matching restore and be missing from what is drawn next.
  applyPendingClip();
  cairo_save(cr_);
  frames_.push_back({false, 1, flat_, clips_});
}

void CairoCanvas::restore() {
  if (frames_.empty() || frames_.back().group) return;
  cairo_restore(cr_);
  flat_ = frames_.back().flat;
  // cairo_restore has just undone the clips made since the save, so the count goes back with them.
  clips_ = frames_.back().clips;
  frames_.pop_back();
  // A clip asked for inside the closed frame and never applied ends with it: asked for at depth 2,
  // it is dropped once the depth is 1.
  if (pendingDepth_ > frames_.size()) pendingClip_.clear();
}

// When the map is flat, cairo still holds the previous matrix, and flat_ alone keeps drawings from
// appearing under it.
void CairoCanvas::setTransform(const engine::Affine& toScreen) { flat_ = !applyMatrix(toScreen); }

void CairoCanvas::fillPath(const engine::Path& path, const engine::Fill& fill) {
  if (flat_) return;
  // This comes before the path is built, because the clip uses the context's one current path and
  // would wipe out anything already appended.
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
    // The context holds its own reference to the pattern, so ours can go before the fill.
    cairo_pattern_destroy(pattern);
  } else {
    setSource(cr_, fill.color);
  }
  cairo_fill(cr_);
}

void CairoCanvas::strokePath(const engine::Path& path, const engine::Stroke& stroke) {
  // Written as !(width > 0) so that NaN is refused along with zero and negative widths.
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
  // The metrics depend on the face, size, options and matrix, so all of them are set before this.
  cairo_font_extents(cr_, &font);
  const double lineHeight = font.ascent + font.descent;
  const std::vector<std::string> lines = splitLines(validUtf8(text.text));
  // Centres the whole block of lines: three lines of 20 in a box of 100 start at 20. Text taller
  // than its box gets a negative top and sticks out equally above and below.
  const double top = (text.boxHeight - lineHeight * static_cast<double>(lines.size())) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, lines[i].c_str(), &extents);
    double x = 0;
    if (style.align == engine::TextAlign::Centre) x = (text.boxWidth - extents.x_advance) / 2;
    if (style.align == engine::TextAlign::Right) x = text.boxWidth - extents.x_advance;
    // The line starts on a whole device pixel.
    double px = x, py = top + lineHeight * static_cast<double>(i) + font.ascent;
    // Rounding is done in device pixels and mapped back, as cairo_move_to takes user units: at
    // scale 2 with no offset, 10.3 becomes 20.6, then 21, then 10.5.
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
  // An earlier clip still waiting goes to cairo first, so that the two intersect instead of the
  // new one replacing it.
  applyPendingClip();
  // The list is copied but its paths are only pointed to, so they must outlive the clip's wait. An
  // empty list leaves nothing pending and so clips nothing.
  pendingClip_ = paths;
  pendingDepth_ = frames_.size();
  flat_ = !applyMatrix({});
}

void CairoCanvas::applyPendingClip() {
  if (pendingClip_.empty()) return;
  cairo_matrix_t current;
  cairo_get_matrix(cr_, &current);
  // Cairo converts points to device space as they are added, so paths under different matrices can
  // gather in one path and be clipped as their union.
  cairo_new_path(cr_);
  for (const auto& [toScreen, path] : pendingClip_) {
    // A null or flattened path adds nothing. If no path adds anything, the empty path makes cairo
    // clip everything away.
    if (!path || !applyMatrix(toScreen)) continue;
    appendClipPath(cr_, *path, toScreen);
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &current);
  // Counts one clip however many paths it has; a count above zero rules out the straight copies of
  // layers.
  ++clips_;
  pendingClip_.clear();
}

LayerCache::KeptMask CairoCanvas::keptMask(const ClipPaths& paths) {
  // Without a cache the mask is empty, and the compositing methods fall back to cairo's own clip.
  return layers_ ? layers_->clipMask(base_, paths) : LayerCache::KeptMask{};
}

void CairoCanvas::beginGroup(double alpha) {
  applyPendingClip();
  cairo_push_group(cr_);
  // NaN is caught first because std::clamp would let it through; other values are held to range,
  // so 1.5 becomes 1.
  frames_.push_back({true, std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0), flat_, clips_});
}

void CairoCanvas::endGroup() {
  if (frames_.empty() || !frames_.back().group) return;
  cairo_pop_group_to_source(cr_);
  // The alpha applies to the finished group as one picture, so overlapping shapes inside it do not
  // show through each other.
  cairo_paint_with_alpha(cr_, frames_.back().alpha);
  flat_ = frames_.back().flat;
  frames_.pop_back();
  if (pendingDepth_ > frames_.size()) pendingClip_.clear();
}

}  // namespace platform

namespace platform {

bool CairoCanvas::showLayer(const engine::ScreenPiece& piece, const engine::LayerContent& content) {
  const FramePlan* plan = layers_ && !inLayer_ ? layers_->plan() : nullptr;
  const PlannedLayer* planned = plan ? plan->find(piece.id) : nullptr;
  // False tells the caller that nothing was shown here; true means the object is dealt with, even
  // when the plan's step is to draw nothing. Inside a layer there is no plan, so the answer is
  // false.
  if (!planned || planned->decision.step == LayerStep::Direct) return false;
  if (planned->decision.step == LayerStep::Nothing) return true;
  Layer* layer = layers_->layer(piece.id);
  if (!layer) return false;
  std::unique_lock<std::mutex> hold(layer->lock);
  // The first band to come draws the layer; the others find it drawn.
  if (planned->draws() && layer->drawnInFrame != layers_->frame()) {
    drawInto(*layer, *planned, content);
    // Marked under the same lock as the drawing, so a band that waited for it finds finished
    // pixels and skips the work.
    layer->drawnInFrame = layers_->frame();
  }
  // Both references are taken under the lock, so the bitmap and its regions stay alive while bands
  // composite them at once after the unlock.
  cairo_surface_t* pixels = cairo_surface_reference(layer->now.surface);
  const std::shared_ptr<const AlphaRegions> regions = layer->now.alpha;
  hold.unlock();
  const LayerPlace& place = planned->place;
  if (planned->scales()) {
    compositeScaled(pixels, planned->decision.toDevice, place.alpha, &layer->hidden);
  } else {
    composite(pixels, place.originX, place.originY, place.alpha, regions.get(), &layer->hidden);
  }
  cairo_surface_destroy(pixels);
  return true;
}

void CairoCanvas::drawInto(Layer& layer, const PlannedLayer& planned, const engine::LayerContent& content) {
  cairo_t* const frameCr = cr_;
  const engine::Affine frameBase = base_;
  const bool frameFlat = flat_;
  const size_t frameDepth = frames_.size();
  // The frame's waiting clip is set aside, as it would otherwise be applied to the layer's own
  // surface. The clear below makes sure the moved-from list is empty.
  ClipPaths framePendingClip = std::move(pendingClip_);
  const size_t framePendingDepth = pendingDepth_;
  pendingClip_.clear();
  inLayer_ = true;
  cr_ = cairo_create(layer.now.surface);
  // The layer is drawn in its root's space, which maps to the layer's pixels by the linear
  // part alone: nothing of where the layer stands enters its pixels.
  base_ = planned.linear;
  flat_ = false;
  const LayerDecision& decision = planned.decision;
  content.draw(keptInRootSpace(base_, planned.box), decision.step == LayerStep::DrawInto ? 0 : decision.resumeAt);
  // Closes only what the content left open, keeping the frame's own entries, and must do so while
  // cr_ is still the layer's context.
  closeFramesDownTo(*this, frames_, frameDepth);
  cairo_destroy(cr_);
  // Flushed so that the pixels are complete before their alpha is examined.
  cairo_surface_flush(layer.now.surface);
  layer.now.alpha = std::make_shared<const AlphaRegions>(alphaRegions(layer.now.surface));
  inLayer_ = false;
  cr_ = frameCr;
  base_ = frameBase;
  flat_ = frameFlat;
  pendingClip_ = std::move(framePendingClip);
  pendingDepth_ = framePendingDepth;
}

void CairoCanvas::compositeScaled(cairo_surface_t* pixels, const engine::Affine& toDevice, double alpha,
                                  const PixelRegion* hidden) {
  // The map from the layer's own pixels, which its device offset places around its origin.
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(pixels, &offsetX, &offsetY);
  // Takes off the device offset first: with an offset of 5, bitmap pixel 5 is the layer's origin
  // and lands where toDevice puts 0.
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
      // The mask's surface is a reference of our own, dropped whether or not the compositing
      // succeeded.
      cairo_surface_destroy(mask.surface);
      if (done) return;
    }
  }
  applyPendingClip();
  cairo_save(cr_);
  const cairo_matrix_t matrix = toCairo(toDevice);
  // toDevice already ends in device pixels, so it replaces the matrix without base_.
  cairo_set_matrix(cr_, &matrix);
  cairo_set_source_surface(cr_, pixels, 0, 0);
  // The filter belongs to the source pattern, so it can only be set once the surface has become
  // the source.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

std::optional<PlacedPixels> CairoCanvas::straightTarget() const {
  cairo_surface_t* target = cairo_get_target(cr_);
  // With a group open, cairo_get_target still gives the context's original surface, and pixels
  // written there would bypass the group.
  const bool inGroup = std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.group; });
  if (inGroup || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  // The offset is negated to get the surface's place in the frame: a band starting at row 270 has
  // an offset of -270.
  return PlacedPixels{target, static_cast<int>(-offsetX), static_cast<int>(-offsetY)};
}

PixelRegion CairoCanvas::frameClip() const {
  cairo_matrix_t current;
  cairo_get_matrix(cr_, &current);
  // Cairo reports clip extents in user space, so the identity matrix turns them into device
  // pixels.
  cairo_identity_matrix(cr_);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  cairo_set_matrix(cr_, &current);
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  return PixelRegion(PixelBox{whole(x1), whole(y1), whole(x2) - whole(x1), whole(y2) - whole(y1)});
}

PlacedPixels placedLayer(cairo_surface_t* pixels, int originX, int originY) {
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(pixels, &offsetX, &offsetY);
  // The offset tells where the origin lies within the bitmap, so an origin at 100 with an offset
  // of 20 puts the first pixel at 80.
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
      // If any part of the straight route is missing or it declines, cairo paints the layer
      // through the same mask.
      if (!regions || !mask.coverage || !target ||
          !compositeOver(*target, source, *regions, &through, mask.coverage.get(), within())) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, pixels, x, y);
        cairo_mask_surface(cr_, mask.surface, 0, 0);
        cairo_restore(cr_);
      }
      cairo_surface_destroy(mask.surface);
      // The clip stays pending, so the next layer under it can use the kept mask too.
      return;
    }
    // This raises clips_, so the straight copy below is passed over and cairo cuts the layer to
    // the clip.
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
