#include "platform/cairo/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/path_direction.h"
#include "engine/text.h"

namespace platform {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

cairo_matrix_t toCairo(const engine::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void setSource(cairo_t* cr, const engine::Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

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

// Cairo refuses malformed UTF-8 by putting the whole context into an error state for good, so
// a bad byte from a damaged save must never reach it.
std::string validUtf8(std::string_view s) {
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t len = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xe  ? 3
                       : (lead >> 3) == 0x1e ? 4
                                             : 0;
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

CairoCanvas::CairoCanvas(cairo_t* cr, const engine::Affine& base)
    : cr_(cr),
      base_(base),
      regularFace_(cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)),
      boldFace_(cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)),
      fontOptions_(cairo_font_options_create()) {
  // Hinted metrics give whole-pixel advances, so with the line's start on a whole pixel every
  // glyph lands on one: crisp text, and cairo draws a line that the edge of a painted band
  // cuts through the same on both sides (at fractional places it takes another path there).
  cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_ON);
}

CairoCanvas::~CairoCanvas() {
  while (!frames_.empty()) {
    if (frames_.back().group) {
      endGroup();
    } else {
      restore();
    }
  }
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
  cairo_save(cr_);
  frames_.push_back({false, 1, flat_});
}

void CairoCanvas::restore() {
  if (frames_.empty() || frames_.back().group) return;
  cairo_restore(cr_);
  flat_ = frames_.back().flat;
  frames_.pop_back();
}

void CairoCanvas::setTransform(const engine::Affine& toScreen) { flat_ = !applyMatrix(toScreen); }

void CairoCanvas::fillPath(const engine::Path& path, const engine::Fill& fill) {
  if (flat_) return;
  cairo_new_path(cr_);
  appendPath(cr_, path);
  cairo_set_fill_rule(cr_, fill.rule == engine::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                  : CAIRO_FILL_RULE_WINDING);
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
  cairo_new_path(cr_);
  for (const auto& [toScreen, path] : paths) {
    if (!path || !applyMatrix(toScreen)) continue;
    // Under the non-zero rule overlapping subpaths of opposite direction cancel out; running
    // every path the same way round makes the clip their union.
    if (engine::signedArea(*path) * toScreen.determinant() < 0) {
      appendCommands(cr_, engine::reversedCommands(*path));
    } else {
      appendPath(cr_, *path);
    }
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr_);
  flat_ = !applyMatrix({});
}

void CairoCanvas::beginGroup(double alpha) {
  cairo_push_group(cr_);
  frames_.push_back({true, std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0), flat_});
}

void CairoCanvas::endGroup() {
  if (frames_.empty() || !frames_.back().group) return;
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, frames_.back().alpha);
  flat_ = frames_.back().flat;
  frames_.pop_back();
}

}  // namespace platform
