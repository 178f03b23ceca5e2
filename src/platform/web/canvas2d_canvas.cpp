#include "platform/web/canvas2d_canvas.h"

#include "engine/path_direction.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/text.h"

namespace platform {
namespace {

constexpr engine::Color kLetterboxColour = engine::Color::hex(0x060607);
constexpr engine::Color kBackgroundColour = engine::Color::hex(0x1e2329);
// Antialiasing reaches a pixel past an edge; two keep a layer's box from shaving it off.
constexpr double kEdgePixels = 2;
// No glyph of the font is wider than this many ems, nor is a line taller.
constexpr double kWidestGlyphEms = 1.1;
constexpr double kLineEms = 1.2;

bool finite(const engine::Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

engine::Rect grown(engine::Rect r, double by) {
  return engine::Rect::of(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

// A box that surely holds the text's glyphs, in the text's own space, whatever its alignment.
engine::Rect textExtent(const engine::Text& text) {
  const double size = text.style.size;
  const double lines =
      static_cast<double>(std::count(text.text.begin(), text.text.end(), '\n') + 1);
  const double widest = static_cast<double>(text.text.size()) * kWidestGlyphEms * size;
  const double left = std::min(0.0, text.boxWidth - widest);
  const double right = std::max(text.boxWidth, widest);
  const double tall = lines * kLineEms * size;
  const double top = std::min(0.0, (text.boxHeight - tall) / 2);
  return engine::Rect::of(left, top - size, right - left,
                          std::max(text.boxHeight, tall) + 2 * size);
}

int alignCode(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return 0;
    case engine::TextAlign::Centre:
      return 1;
    case engine::TextAlign::Right:
      return 2;
  }
  return 1;
}

}  // namespace

EM_JS(void, marksman_canvas_draw,
      (const double* numbers, int count, const char* text, int textLength), {
        Module.marksmanCanvas.draw(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count),
                                   HEAPU8.subarray(text, text + textLength));
      });

void Canvas2dCanvas::beginFrame(int pixelWidth, int pixelHeight, const engine::Letterbox& fit) {
  list_.clear();
  frames_.clear();
  width_ = pixelWidth;
  height_ = pixelHeight;
  base_ = engine::deviceTransform(fit);
  device_ = base_;
  flat_ = !(fit.scale > 0);
  inFrame_ = true;
  list_.op(DrawOp::BeginFrame);
  list_.put(pixelWidth);
  list_.put(pixelHeight);
  list_.put(kLetterboxColour);
  list_.put(fit.offsetX);
  list_.put(fit.offsetY);
  list_.put(engine::kScreenWidth * fit.scale);
  list_.put(engine::kScreenHeight * fit.scale);
  list_.put(kBackgroundColour);
}

void Canvas2dCanvas::endFrame() {
  if (!inFrame_) return;
  while (!frames_.empty()) {
    if (frames_.back().group) {
      endGroup();
    } else {
      restore();
    }
  }
  list_.op(DrawOp::EndFrame);
  paths_.endFrame(list_);
  inFrame_ = false;
  lastFrameNumbers_ = list_.numbers().size();
  marksman_canvas_draw(list_.numbers().data(), static_cast<int>(list_.numbers().size()),
                       list_.text().data(), static_cast<int>(list_.text().size()));
}

bool Canvas2dCanvas::applyMatrix(const engine::Affine& toScreen) {
  const engine::Affine m = base_ * toScreen;
  // The drawing layer cannot draw through a transform that has no inverse; a node scaled to
  // zero on its way in or out is common.
  if (!finite(m) || m.determinant() == 0 || !std::isfinite(m.determinant())) return false;
  device_ = m;
  list_.op(DrawOp::Transform);
  list_.put(m);
  return true;
}

void Canvas2dCanvas::drew(const engine::Rect& deviceBox) {
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    if (!f->group) continue;
    ++f->drawings;
    f->box.include(deviceBox);
    return;
  }
}

void Canvas2dCanvas::save() {
  if (!inFrame_) return;
  list_.op(DrawOp::Save);
  Frame frame;
  frame.flat = flat_;
  frames_.push_back(frame);
}

void Canvas2dCanvas::restore() {
  if (frames_.empty() || frames_.back().group) return;
  list_.op(DrawOp::Restore);
  flat_ = frames_.back().flat;
  frames_.pop_back();
}

void Canvas2dCanvas::setTransform(const engine::Affine& toScreen) {
  if (!inFrame_) return;
  flat_ = !applyMatrix(toScreen);
}

void Canvas2dCanvas::fillPath(const engine::Path& path, const engine::Fill& fill) {
  if (!drawable() || path.commands().empty()) return;
  const int id = paths_.idFor(path, false, list_);
  const double rule = fill.rule == engine::FillRule::EvenOdd ? 1 : 0;
  if (fill.gradient) {
    const engine::LinearGradient& g = *fill.gradient;
    list_.op(DrawOp::FillGradient);
    list_.put(id);
    list_.put(rule);
    list_.put(g.from.x);
    list_.put(g.from.y);
    list_.put(g.to.x);
    list_.put(g.to.y);
    list_.put(g.start);
    list_.put(g.end);
  } else {
    list_.op(DrawOp::Fill);
    list_.put(id);
    list_.put(rule);
    list_.put(fill.color);
  }
  const engine::Rect& bounds = path.bounds();
  if (!bounds.empty) drew(grown(device_.applyToRect(bounds), kEdgePixels));
}

void Canvas2dCanvas::strokePath(const engine::Path& path, const engine::Stroke& stroke) {
  if (!drawable() || path.commands().empty() || !(stroke.width > 0) ||
      !std::isfinite(stroke.width)) {
    return;
  }
  const int id = paths_.idFor(path, false, list_);
  list_.op(DrawOp::Stroke);
  list_.put(id);
  list_.put(stroke.width);
  list_.put(stroke.color);
  const engine::Rect& bounds = path.bounds();
  if (!bounds.empty) drew(grown(device_.applyToRect(grown(bounds, stroke.width / 2)), kEdgePixels));
}

void Canvas2dCanvas::drawText(const engine::Text& text) {
  const engine::TextStyle& style = text.style;
  if (!drawable() || text.text.empty() || !(style.size > 0) || !std::isfinite(style.size)) return;
  list_.op(DrawOp::Text);
  list_.put(static_cast<double>(list_.addText(text.text)));
  list_.put(static_cast<double>(text.text.size()));
  list_.put(style.size);
  list_.put(style.bold ? 1 : 0);
  list_.put(alignCode(style.align));
  list_.put(text.boxWidth);
  list_.put(text.boxHeight);
  list_.put(style.color);
  drew(grown(device_.applyToRect(textExtent(text)), kEdgePixels));
}

void Canvas2dCanvas::clipTo(
    const std::vector<std::pair<engine::Affine, const engine::Path*>>& paths) {
  if (!inFrame_) return;
  struct Piece {
    int id;
    engine::Affine device;
  };
  std::vector<Piece> pieces;
  for (const auto& [toScreen, path] : paths) {
    if (!path) continue;
    const engine::Affine m = base_ * toScreen;
    if (!finite(m) || m.determinant() == 0) continue;
    // Under the non-zero rule overlapping subpaths of opposite direction cancel out; running
    // every path the same way round makes the clip their union.
    const bool reversed = engine::signedArea(*path) * toScreen.determinant() < 0;
    pieces.push_back({paths_.idFor(*path, reversed, list_), m});
  }
  list_.op(DrawOp::Clip);
  list_.put(static_cast<double>(pieces.size()));
  for (const Piece& p : pieces) {
    list_.put(p.id);
    list_.put(p.device);
  }
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    if (f->group) {
      f->complex = true;
      break;
    }
  }
  flat_ = !applyMatrix({});
}

void Canvas2dCanvas::beginGroup(double alpha) {
  if (!inFrame_) return;
  list_.op(DrawOp::BeginGroup);
  Frame frame;
  frame.group = true;
  frame.flat = flat_;
  frame.operands = list_.size();
  list_.put(std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0));
  for (int i = 0; i < 5; ++i) list_.put(0);
  frames_.push_back(frame);
}

void Canvas2dCanvas::endGroup() {
  if (frames_.empty() || !frames_.back().group) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  list_.op(DrawOp::EndGroup);
  flat_ = frame.flat;

  const bool layered = frame.complex || frame.drawings > 1;
  list_.set(frame.operands + 1, layered ? 1 : 0);
  if (layered && !frame.box.empty) {
    const double left = std::clamp(std::floor(frame.box.x), 0.0, static_cast<double>(width_));
    const double top = std::clamp(std::floor(frame.box.y), 0.0, static_cast<double>(height_));
    const double right =
        std::clamp(std::ceil(frame.box.right()), left, static_cast<double>(width_));
    const double bottom =
        std::clamp(std::ceil(frame.box.bottom()), top, static_cast<double>(height_));
    list_.set(frame.operands + 2, left);
    list_.set(frame.operands + 3, top);
    list_.set(frame.operands + 4, right - left);
    list_.set(frame.operands + 5, bottom - top);
  }
  // To the enclosing group this group is one more drawing, and not a simple one.
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    if (!f->group) continue;
    f->drawings += std::max(1, frame.drawings);
    f->complex = true;
    if (!frame.box.empty) f->box.include(frame.box);
    break;
  }
}

}  // namespace platform
