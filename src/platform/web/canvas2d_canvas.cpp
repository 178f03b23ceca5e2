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
constexpr LayerSkills kSkills{.keepsBox = true, .wholeFrames = 2, .movingMargin = 0.125};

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
  // Counts the bytes of all lines together, which is more than one line needs. At size 10, "ab"
  // and "c" on two lines count 4 bytes and give 44.
  const double widest = static_cast<double>(text.text.size()) * kWidestGlyphEms * size;
  // Right-aligned text overflows to the left and left-aligned text to the right, so the box allows
  // both. With a boxWidth of 30 and a widest of 44 it runs from -14 to 44.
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
  // Reached by a value outside the enum, which is drawn centred.
  return 1;
}

}  // namespace

// The shift turns a byte address into an index of 8-byte numbers: address 4096 is index 512. Both
// subarrays are views of the module's memory, not copies, so they hold good for the length of this
// call and not beyond the next change of the list.
EM_JS(void, marksman_canvas_draw, (const double* numbers, int count, const char* text, int textLength), {
  Module.marksmanCanvas.draw(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count),
                             HEAPU8.subarray(text, text + textLength));
});

LayerSkills Canvas2dCanvas::skills() const {
  LayerSkills skills = kSkills;
  skills.keeps = keepLayers_;
  return skills;
}

void Canvas2dCanvas::beginFrame(int pixelWidth, int pixelHeight, const engine::Letterbox& fit, FramePlan* plan) {
  list_.clear();
  frames_.clear();
  recording_ = {};
  ++frame_;
  plan_ = plan;
  layersDrawn_ = 0;
  restlessLayers_ = 0;
  if (plan) {
    for (const PlannedLayer& planned : plan->layers()) {
      layersDrawn_ += planned.decision.step == LayerStep::DrawInto ? 1 : 0;
      restlessLayers_ += planned.decision.step == LayerStep::Direct ? 1 : 0;
      Bitmap& bitmap = bitmaps_[planned.id];
      if (bitmap.id == 0) bitmap.id = nextLayerId_++;
    }
  }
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
  closeFramesDownTo(*this, frames_, 0);
  list_.op(DrawOp::EndFrame);
  if (plan_) {
    // A screen object that went takes its bitmap with it.
    for (const std::uint64_t id : plan_->released()) {
      const auto found = bitmaps_.find(id);
      if (found == bitmaps_.end()) continue;
      forget(found->second);
      bitmaps_.erase(found);
    }
    // A bitmap the plan let go, or had drawn, goes even where the frame did not come to show
    // it (a sliver beside the view): the plan no longer counts on what it holds.
    for (const PlannedLayer& planned : plan_->layers()) {
      Bitmap& bitmap = bitmaps_[planned.id];
      const LayerStep step = planned.decision.step;
      if (bitmap.shownInFrame == frame_ || step == LayerStep::Reuse || step == LayerStep::ReuseScaled) continue;
      forget(bitmap);
      if (planned.draws()) plan_->undrawn(planned.id);
    }
  } else {
    for (auto& entry : bitmaps_) forget(entry.second);
    bitmaps_.clear();
  }
  plan_ = nullptr;
  paths_.endFrame(list_);
  inFrame_ = false;
  lastFrameNumbers_ = list_.numbers().size();
  marksman_canvas_draw(list_.numbers().data(), static_cast<int>(list_.numbers().size()), list_.text().data(),
                       static_cast<int>(list_.text().size()));
}

// When it refuses a matrix, device_ and the list stay as they were; callers keep the opposite of
// the result in flat_.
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

// Credits a drawing to the innermost open group of the current surface, passing over plain saves.
// Groups further out learn of it in endGroup, so counting it there too would count it twice.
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
  // A restore without its own save is ignored, whether the surface has no frame left or a group is
  // innermost. This keeps Save and Restore paired in the list.
  if (frames_.size() <= surfaceFrames() || frames_.back().group) return;
  list_.op(DrawOp::Restore);
  flat_ = frames_.back().flat;
  frames_.pop_back();
}

void Canvas2dCanvas::setTransform(const engine::Affine& toScreen) {
  if (!inFrame_) return;
  // A matrix that cannot be drawn through turns flat_ on, and the next good one turns it off.
  flat_ = !applyMatrix(toScreen);
}

void Canvas2dCanvas::fillPath(const engine::Path& path, const engine::Fill& fill) {
  if (!drawable() || path.commands().empty()) return;
  // The id is fetched before the op starts: idFor gets the list too, and anything it adds must not
  // fall among the operands of the fill.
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
  // The negated comparison also turns away a NaN width.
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
  // The characters go to the separate text buffer; the list holds addText's result and the length
  // in bytes.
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
  // Pieces are gathered before the Clip op is written, because idFor gets the list and the op
  // needs the final count ahead of its pieces.
  std::vector<Piece> pieces;
  for (const auto& [toScreen, path] : paths) {
    if (!path) continue;
    const engine::Affine m = base_ * toScreen;
    if (!finite(m) || m.determinant() == 0) continue;
    // Under the non-zero rule overlapping subpaths of opposite direction cancel out; running
    // every path the same way round makes the clip their union.
    const bool reversed = engine::signedArea(*path) * toScreen.determinant() < 0;
    // An area of 5 under a mirroring toScreen of determinant -1 gives -5, so that path is
    // reversed; under determinant 1 it is not. base_ can stay out of the test, as it turns all
    // pieces alike.
    pieces.push_back({paths_.idFor(*path, reversed, list_), m});
  }
  list_.op(DrawOp::Clip);
  list_.put(static_cast<double>(pieces.size()));
  for (const Piece& p : pieces) {
    list_.put(p.id);
    list_.put(p.device);
  }
  // A clip makes the innermost group complex, so endGroup marks it as layered even if it holds a
  // single drawing.
  for (std::size_t i = frames_.size(); i > surfaceFrames(); --i) {
    if (frames_[i - 1].group) {
      frames_[i - 1].complex = true;
      break;
    }
  }
  // Each piece brought its own matrix, so the current transform is set anew afterwards.
  flat_ = !applyMatrix({});
}

void Canvas2dCanvas::beginGroup(double alpha) {
  if (!inFrame_) return;
  list_.op(DrawOp::BeginGroup);
  Frame frame;
  frame.group = true;
  frame.flat = flat_;
  // Taken after the op is written, so it is the index of the first operand, alpha. An index stays
  // right while the list grows, where a pointer might not.
  frame.operands = list_.size();
  // std::clamp would let NaN through, so NaN is drawn as opaque.
  list_.put(std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0));
  // Room for the layered flag and the box's left, top, width and height, which are not known until
  // endGroup fills them in.
  for (int i = 0; i < 5; ++i) list_.put(0);
  frames_.push_back(frame);
}

void Canvas2dCanvas::endGroup() {
  if (frames_.size() <= surfaceFrames() || !frames_.back().group) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  list_.op(DrawOp::EndGroup);
  flat_ = frame.flat;

  // Several drawings faded one by one would show through each other where they overlap, so they
  // are faded together as a layer; a single simple drawing can take the alpha itself.
  const bool layered = frame.complex || frame.drawings > 1;
  list_.set(frame.operands + 1, layered ? 1 : 0);
  if (layered && !frame.box.empty) {
    // The box is rounded outward and cut to the surface: 10.3 to 20.2 becomes 10 to 21, a width of
    // 11. The right edge is clamped to no less than left, so a box wholly outside gets a width of
    // 0 and never a negative one.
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
    // A group without drawings still counts as one.
    f.drawings += std::max(1, frame.drawings);
    f.complex = true;
    if (!frame.box.empty) f.box.include(frame.box);
    break;
  }
}

void Canvas2dCanvas::forget(Bitmap& bitmap) {
  if (bitmap.drawn) {
    list_.op(DrawOp::ForgetLayer);
    list_.put(bitmap.id);
  }
  bitmap.drawn = false;
}

void Canvas2dCanvas::putContent(std::uint64_t content) {
  // A double holds whole numbers exactly only up to 2^53, so the 64 bits travel as two halves, low
  // one first: 0x100000002 is sent as 2 and then 1.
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

bool Canvas2dCanvas::showLayer(const engine::ScreenPiece& piece, const engine::LayerContent& content) {
  const PlannedLayer* planned = plan_ && inFrame_ && !recording_.active ? plan_->find(piece.id) : nullptr;
  if (!planned || flat_) return false;
  Bitmap& bitmap = bitmaps_[piece.id];
  bitmap.shownInFrame = frame_;
  const LayerPlace& place = planned->place;
  const PixelBox& box = planned->box;
  switch (planned->decision.step) {
    case LayerStep::Reuse:
      list_.op(DrawOp::CompositeLayer);
      list_.put(bitmap.id);
      list_.put(place.originX);
      list_.put(place.originY);
      list_.put(place.alpha);
      putContent(piece.layer.content);
      drewLayer(engine::Rect::of(place.originX + box.left, place.originY + box.top, box.width, box.height));
      return true;
    case LayerStep::ReuseScaled:
      list_.op(DrawOp::CompositeScaled);
      list_.put(bitmap.id);
      list_.put(planned->decision.toDevice);
      list_.put(place.alpha);
      drewLayer(planned->decision.toDevice.applyToRect(engine::Rect::of(box.left, box.top, box.width, box.height)));
      return true;
    case LayerStep::Nothing:
      forget(bitmap);
      return true;
    case LayerStep::DrawInto:
      drawInto(bitmap, *planned, piece, content);
      return true;
    case LayerStep::Direct:
    // The page's skills rule these out; were they planned, the subtree would still show.
    case LayerStep::Resume:
    case LayerStep::ResumeScaled:
    case LayerStep::FlipBack:
      forget(bitmap);
      return false;
  }
  return false;
}

void Canvas2dCanvas::drawInto(Bitmap& bitmap, const PlannedLayer& planned, const engine::ScreenPiece& piece,
                              const engine::LayerContent& content) {
  const LayerPlace& place = planned.place;
  const PixelBox& box = planned.box;
  bitmap.drawn = true;
  list_.op(DrawOp::BeginLayer);
  list_.put(bitmap.id);
  list_.put(box.left);
  list_.put(box.top);
  list_.put(box.width);
  list_.put(box.height);
  list_.put(place.originX);
  list_.put(place.originY);
  list_.put(place.alpha);
  putContent(piece.layer.content);

  recording_ = {
      .active = true, .frameBase = base_, .frameFlat = flat_, .frameDepth = frames_.size(), .frameSurface = surface_};
  // The layer is drawn in its root's space, which maps to the layer's pixels by the linear
  // part alone: nothing of where the layer stands enters its pixels.
  base_ = planned.linear;
  device_ = base_;
  flat_ = false;
  surface_ = engine::Rect::of(box.left, box.top, box.width, box.height);
  content.draw(keptInRootSpace(base_, box), 0);

  closeFramesDownTo(*this, frames_, recording_.frameDepth);
  list_.op(DrawOp::EndLayer);
  base_ = recording_.frameBase;
  device_ = base_;
  flat_ = recording_.frameFlat;
  surface_ = recording_.frameSurface;
  recording_ = {};
  drewLayer(engine::Rect::of(place.originX + box.left, place.originY + box.top, box.width, box.height));
}

}  // namespace platform
