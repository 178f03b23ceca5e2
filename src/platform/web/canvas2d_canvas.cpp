#include "platform/web/canvas2d_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/path_direction.h"
#include "engine/text.h"
#include "platform/canvas_frames.h"

namespace platform {
namespace {

constexpr engine::Color kLetterboxColour = engine::Color::hex(0x060607);
constexpr engine::Color kBackgroundColour = engine::Color::hex(0x1e2329);
// Antialiasing reaches a pixel past an edge; two keep a layer's box from shaving it off.
constexpr double kEdgePixels = 2;
// No glyph of the font is wider than this many ems, nor is a line taller.
constexpr double kWidestGlyphEms = 1.1;
constexpr double kLineEms = 1.2;
// What the page's bitmaps can do. A layer up to two frames' worth of pixels is kept whole; a
// phone has little memory. A big layer that moved in the frame before keeps an eighth of a frame
// on each side instead of a quarter: the backdrop and the scene move on every aiming frame, and
// with a quarter each at 2 device pixels per CSS pixel the two of them and a still run already
// pass the 32 MB of images Chromium holds pinned in a frame, past which it flushes its drawing in
// the middle of the frame. The drawing layer fits a gradient to the box it fills, so a layer
// drawn again keeps its box; it neither draws onto a kept bitmap nor keeps the one before.
constexpr engine::LayerSkills kSkills{.keepsBox = true, .wholeFrames = 2, .movingMargin = 0.125};

bool finite(const engine::Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

engine::Rect grown(engine::Rect r, double by) {
  return engine::Rect::of(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

// A box that surely holds the text's glyphs, in the text's own space, whatever its alignment.
engine::Rect textExtent(const engine::Text& text) {
  const double size = text.style.size;
  const double lines = static_cast<double>(std::count(text.text.begin(), text.text.end(), '\n') + 1);
  const double widest = static_cast<double>(text.text.size()) * kWidestGlyphEms * size;
  const double left = std::min(0.0, text.boxWidth - widest);
  const double right = std::max(text.boxWidth, widest);
  const double tall = lines * kLineEms * size;
  const double top = std::min(0.0, (text.boxHeight - tall) / 2);
  return engine::Rect::of(left, top - size, right - left, std::max(text.boxHeight, tall) + 2 * size);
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

EM_JS(void, marksman_canvas_draw, (const double* numbers, int count, const char* text, int textLength), {
  Module.marksmanCanvas.draw(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count),
                             HEAPU8.subarray(text, text + textLength));
});

void Canvas2dCanvas::beginFrame(int pixelWidth, int pixelHeight, const engine::Letterbox& fit) {
  list_.clear();
  frames_.clear();
  recording_ = {};
  ++frame_;
  layersDrawn_ = 0;
  restlessLayers_ = 0;
  surface_ = engine::Rect::of(0, 0, pixelWidth, pixelHeight);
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
  // The screen and its side margins, as far as the window shows them.
  list_.put(fit.shown.x);
  list_.put(fit.shown.y);
  list_.put(fit.shown.width);
  list_.put(fit.shown.height);
  list_.put(kBackgroundColour);
}

void Canvas2dCanvas::endFrame() {
  if (!inFrame_) return;
  endLayer();
  closeFramesDownTo(*this, frames_, 0);
  list_.op(DrawOp::EndFrame);
  // A screen object that went takes its bitmap with it.
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (it->second.usedInFrame == frame_) {
      ++it;
      continue;
    }
    forgetLayer(it->second);
    it = layers_.erase(it);
  }
  paths_.endFrame(list_);
  inFrame_ = false;
  lastFrameNumbers_ = list_.numbers().size();
  marksman_canvas_draw(list_.numbers().data(), static_cast<int>(list_.numbers().size()), list_.text().data(),
                       static_cast<int>(list_.text().size()));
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
  for (std::size_t i = frames_.size(); i > surfaceFrames(); --i) {
    Frame& f = frames_[i - 1];
    if (!f.group) continue;
    ++f.drawings;
    f.box.include(deviceBox);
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
  if (frames_.size() <= surfaceFrames() || frames_.back().group) return;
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
  if (!drawable() || path.commands().empty() || !(stroke.width > 0) || !std::isfinite(stroke.width)) {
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

void Canvas2dCanvas::clipTo(const std::vector<std::pair<engine::Affine, const engine::Path*>>& paths) {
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
  for (std::size_t i = frames_.size(); i > surfaceFrames(); --i) {
    if (frames_[i - 1].group) {
      frames_[i - 1].complex = true;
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
  if (frames_.size() <= surfaceFrames() || !frames_.back().group) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  list_.op(DrawOp::EndGroup);
  flat_ = frame.flat;

  const bool layered = frame.complex || frame.drawings > 1;
  list_.set(frame.operands + 1, layered ? 1 : 0);
  if (layered && !frame.box.empty) {
    const double left = std::clamp(std::floor(frame.box.x), surface_.x, surface_.right());
    const double top = std::clamp(std::floor(frame.box.y), surface_.y, surface_.bottom());
    const double right = std::clamp(std::ceil(frame.box.right()), left, surface_.right());
    const double bottom = std::clamp(std::ceil(frame.box.bottom()), top, surface_.bottom());
    list_.set(frame.operands + 2, left);
    list_.set(frame.operands + 3, top);
    list_.set(frame.operands + 4, right - left);
    list_.set(frame.operands + 5, bottom - top);
  }
  // To the enclosing group this group is one more drawing, and not a simple one.
  for (std::size_t i = frames_.size(); i > surfaceFrames(); --i) {
    Frame& f = frames_[i - 1];
    if (!f.group) continue;
    f.drawings += std::max(1, frame.drawings);
    f.complex = true;
    if (!frame.box.empty) f.box.include(frame.box);
    break;
  }
}

void Canvas2dCanvas::forgetLayer(Layer& layer) {
  if (layer.drawn) {
    list_.op(DrawOp::ForgetLayer);
    list_.put(layer.id);
  }
  layer.drawn = false;
}

void Canvas2dCanvas::putContent(std::uint64_t content) {
  list_.put(static_cast<double>(content & 0xffffffffU));
  list_.put(static_cast<double>(content >> 32));
}

void Canvas2dCanvas::drewLayer(const engine::Rect& deviceBox) {
  drew(deviceBox);
  // A bitmap is not one simple drawing that globalAlpha could fade exactly.
  for (std::size_t i = frames_.size(); i > surfaceFrames(); --i) {
    if (frames_[i - 1].group) {
      frames_[i - 1].complex = true;
      break;
    }
  }
}

engine::LayerUse Canvas2dCanvas::beginLayer(const engine::LayerRequest& request, engine::Rect& kept) {
  if (!useLayers_ || !inFrame_ || recording_.layer || flat_) return engine::LayerUse::Direct;
  const std::optional<engine::LayerPlace> found = engine::placeLayer(request, base_);
  if (!found) return engine::LayerUse::Direct;
  const engine::LayerPlace& place = *found;
  const int originX = place.originX, originY = place.originY;

  Layer& layer = layers_[request.id];
  if (layer.id == 0) layer.id = nextLayerId_++;
  layer.history.see(static_cast<std::uint64_t>(frame_), request.content, place.m);
  layer.usedInFrame = frame_;
  engine::LayerSkills skills = kSkills;
  skills.keeps = keepLayers_;
  const engine::LayerDecision decision = engine::planLayer(
      request, place,
      {.history = layer.history, .now = layer.drawn ? &layer.drawing : nullptr, .nowServes = keepLayers_}, width_,
      height_, skills);
  const PixelBox& keptBox = layer.drawing.box;
  switch (decision.step) {
    case engine::LayerStep::Reuse:
      list_.op(DrawOp::CompositeLayer);
      list_.put(layer.id);
      list_.put(originX);
      list_.put(originY);
      list_.put(place.alpha);
      putContent(request.content);
      drewLayer(engine::Rect::of(originX + keptBox.left, originY + keptBox.top, keptBox.width, keptBox.height));
      return engine::LayerUse::Composited;
    case engine::LayerStep::ReuseScaled:
      list_.op(DrawOp::CompositeScaled);
      list_.put(layer.id);
      list_.put(decision.toDevice);
      list_.put(place.alpha);
      drewLayer(
          decision.toDevice.applyToRect(engine::Rect::of(keptBox.left, keptBox.top, keptBox.width, keptBox.height)));
      return engine::LayerUse::Composited;
    case engine::LayerStep::Nothing:
      layer.drawing.content = request.content;
      forgetLayer(layer);
      return engine::LayerUse::Composited;
    case engine::LayerStep::DrawInto:
      break;
    case engine::LayerStep::Direct:
    // The page's skills rule these out; were they planned, the subtree would still show.
    case engine::LayerStep::Resume:
    case engine::LayerStep::ResumeScaled:
    case engine::LayerStep::FlipBack:
      ++restlessLayers_;
      forgetLayer(layer);
      return engine::LayerUse::Direct;
  }

  const PixelBox& box = decision.box;
  layer.drawing.drawnFor(request, place.m);
  layer.drawn = true;
  layer.drawing.box = box;
  ++layersDrawn_;
  list_.op(DrawOp::BeginLayer);
  list_.put(layer.id);
  list_.put(box.left);
  list_.put(box.top);
  list_.put(box.width);
  list_.put(box.height);
  list_.put(originX);
  list_.put(originY);
  list_.put(place.alpha);
  putContent(request.content);

  recording_.layer = &layer;
  recording_.frameBase = base_;
  recording_.frameFlat = flat_;
  recording_.frameDepth = frames_.size();
  recording_.frameSurface = surface_;
  recording_.originX = originX;
  recording_.originY = originY;
  // The renderer draws the layer in its root's space, which maps to the layer's pixels by the
  // linear part alone: nothing of where the layer stands enters its pixels.
  base_ = {place.m.a, place.m.b, place.m.c, place.m.d, 0, 0};
  device_ = base_;
  flat_ = false;
  surface_ = engine::Rect::of(box.left, box.top, box.width, box.height);
  kept = engine::keptInRootSpace(base_, box);
  return engine::LayerUse::DrawInto;
}

void Canvas2dCanvas::endLayer() {
  if (!recording_.layer) return;
  closeFramesDownTo(*this, frames_, recording_.frameDepth);
  list_.op(DrawOp::EndLayer);
  const Recording done = recording_;
  recording_ = {};
  base_ = done.frameBase;
  device_ = base_;
  flat_ = done.frameFlat;
  surface_ = done.frameSurface;
  const PixelBox& box = done.layer->drawing.box;
  drewLayer(engine::Rect::of(done.originX + box.left, done.originY + box.top, box.width, box.height));
}

}  // namespace platform
