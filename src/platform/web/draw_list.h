#pragma once
// One frame of drawing as a flat list of numbers, handed to the page's drawing layer
// (canvas2d.js) in a single call. Every operation is its code followed by its operands.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/path.h"

namespace platform {

// The codes canvas2d.js reads; the numbers are shared with it.
enum class DrawOp {
  BeginFrame = 1,  // width height, letterbox rgb, screen x y w h, background rgb
  EndFrame = 2,
  Save = 3,
  Restore = 4,
  Transform = 5,     // a b c d e f (logical drawing space to device pixels)
  Fill = 6,          // path rule(0 non-zero, 1 even-odd) rgba
  FillGradient = 7,  // path rule x0 y0 x1 y1 rgba rgba
  Stroke = 8,        // path width rgba
  Text = 9,          // text-offset text-length size bold align(0 left, 1 centre, 2 right) box-w box-h rgba
  Clip = 10,         // count, then per path: path a b c d e f
  BeginGroup = 11,   // alpha layered(0 alpha only, 1 offscreen layer) x y w h (device pixels)
  EndGroup = 12,
  DefinePath = 13,  // id count, then per command: kind x1 y1 x2 y2 x3 y3
  ForgetPath = 14,  // id
  // A kept layer is a bitmap of its own under an id; its box is in device pixels around the
  // device pixel of the layer's origin, where it is composited.
  BeginLayer = 15,       // id box-x box-y box-w box-h origin-x origin-y alpha content-lo content-hi
  EndLayer = 16,         // composites the layer being drawn
  CompositeLayer = 17,   // id origin-x origin-y alpha content-lo content-hi
  CompositeScaled = 18,  // id a b c d e f alpha (layer pixels to device pixels)
  ForgetLayer = 19,      // id
};

class DrawList {
 public:
  // Starts a new operation; its operands follow through put().
  void op(DrawOp code) { numbers_.push_back(static_cast<double>(code)); }
  // One operand.
  void put(double value) { numbers_.push_back(value); }
  // A colour as four operands: r g b a, each 0..1.
  void put(const engine::Color& c);
  // A transform as six operands: a b c d e f, as the 2D canvas takes them.
  void put(const engine::Affine& m);
  // The geometry under an id, traced backwards when reversed (a clip's union needs that).
  void definePath(int id, const engine::Path& path, bool reversed);
  // Keeps the UTF-8 text for the frame; returns its offset in text().
  std::size_t addText(std::string_view utf8);

  // Where an operand will be, so that it can be filled in once known.
  std::size_t size() const { return numbers_.size(); }
  // Fills in an operand recorded before.
  void set(std::size_t at, double value) { numbers_[at] = value; }

  // The frame's operations, as the drawing layer reads them.
  const std::vector<double>& numbers() const { return numbers_; }
  // The frame's texts, one after another; Text operations point into it.
  const std::string& text() const { return text_; }
  // Empties the list for the next frame.
  void clear();

 private:
  std::vector<double> numbers_;
  std::string text_;
};

}  // namespace platform
