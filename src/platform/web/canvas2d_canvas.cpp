#include "platform/web/canvas2d_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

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
// A layer up to this many frames' worth of pixels is kept whole; a phone has little memory.
constexpr double kWholeLayerFrames = 2;
// A big layer that moved in the frame before keeps an eighth of a frame on each side instead of
// a quarter: the backdrop and the scene move on every aiming frame, and with a quarter each at 2
// device pixels per CSS pixel the two of them and a still run already pass the 32 MB of images
// Chromium holds pinned in a frame, past which it flushes its drawing in the middle of the frame.
constexpr double kMovingLayerMargin = 0.125;
constexpr double kOversized = 1.25;

double area(const engine::PixelBox& box) { return static_cast<double>(box.width) * box.height; }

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
  const engine::Affine m = base_ * request.toScreen;
  if (!finite(m) || !(std::abs(m.determinant()) > 0) || std::abs(m.tx) > 1e7 || std::abs(m.ty) > 1e7) {
    return engine::LayerUse::Direct;
  }
  // The layer's origin lands on a whole device pixel whether it is drawn now or reused later.
  const int originX = static_cast<int>(std::lround(m.tx));
  const int originY = static_cast<int>(std::lround(m.ty));
  const PixelBox needed =
      engine::outwardPixels(base_.applyToRect(request.needed), m.tx, m.ty, engine::kLayerEdgePixels);
  const double alpha = std::isnan(request.alpha) ? 1.0 : std::clamp(request.alpha, 0.0, 1.0);

  Layer& layer = layers_[request.id];
  if (layer.id == 0) layer.id = nextLayerId_++;
  const bool moving = layer.usedInFrame + 1 == frame_ && (layer.originX != originX || layer.originY != originY);
  layer.originX = originX;
  layer.originY = originY;
  layer.history.see(static_cast<std::uint64_t>(frame_), request.content, m);
  layer.usedInFrame = frame_;
  if (layer.history.drawDirectly()) {
    ++restlessLayers_;
    forgetLayer(layer);
    return engine::LayerUse::Direct;
  }
  const PixelBox all = engine::outwardPixels(base_.applyToRect(request.bounds), m.tx, m.ty, engine::kLayerEdgePixels);
  const PixelBox fresh = engine::keptLayerBox(all, needed, width_, height_, kWholeLayerFrames,
                                              moving ? kMovingLayerMargin : engine::kLayerMargin);
  // A layer kept with a quarter frame round it that starts to move is drawn again with the
  // smaller margin, once, rather than composited at its old size on every frame it moves.
  const bool oversized = moving && area(layer.box) > kOversized * area(fresh);
  // A box that still serves is kept when the layer is drawn again, so that its pixels are those
  // a kept bitmap of it would show (a canvas fits a gradient to the box it fills).
  const bool boxServes = layer.drawn && engine::sameLinear(layer.linear, m) && layer.box.holds(needed) && !oversized;
  const PixelBox box = boxServes ? layer.box : fresh;
  const bool usable = keepLayers_ && layer.drawn && layer.content == request.content;
  if (usable && boxServes) {
    list_.op(DrawOp::CompositeLayer);
    list_.put(layer.id);
    list_.put(originX);
    list_.put(originY);
    list_.put(alpha);
    putContent(request.content);
    drewLayer(engine::Rect::of(originX + layer.box.left, originY + layer.box.top, layer.box.width, layer.box.height));
    return engine::LayerUse::Composited;
  }
  // While a layer grows or shrinks (the scene's pulse on a hit) its bitmap is scaled, as a
  // close likeness for those few frames; once it holds still it is drawn exactly again.
  if (usable && layer.history.resizing) {
    const engine::Affine recorded{layer.linear.a, layer.linear.b, layer.linear.c, layer.linear.d, 0, 0};
    const engine::Affine toDevice = m * recorded.inverted();
    const engine::Rect reach = toDevice.inverted().applyToRect(base_.applyToRect(request.needed));
    if (layer.box.holds(engine::outwardPixels(reach, 0, 0, engine::kLayerEdgePixels))) {
      list_.op(DrawOp::CompositeScaled);
      list_.put(layer.id);
      list_.put(toDevice);
      list_.put(alpha);
      drewLayer(
          toDevice.applyToRect(engine::Rect::of(layer.box.left, layer.box.top, layer.box.width, layer.box.height)));
      return engine::LayerUse::Composited;
    }
  }

  layer.content = request.content;
  if (needed.empty() || box.empty()) {
    forgetLayer(layer);
    return engine::LayerUse::Composited;
  }
  layer.drawn = true;
  layer.linear = m;
  layer.box = box;
  ++layersDrawn_;
  list_.op(DrawOp::BeginLayer);
  list_.put(layer.id);
  list_.put(box.left);
  list_.put(box.top);
  list_.put(box.width);
  list_.put(box.height);
  list_.put(originX);
  list_.put(originY);
  list_.put(alpha);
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
  base_ = {m.a, m.b, m.c, m.d, 0, 0};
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
  const PixelBox& box = done.layer->box;
  drewLayer(engine::Rect::of(done.originX + box.left, done.originY + box.top, box.width, box.height));
}

}  // namespace platform
