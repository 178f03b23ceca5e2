#pragma once
// Vector geometry: subpaths of lines and cubic curves, flattened once for hit tests and bounds.

#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct PathCommand {
  enum Kind { MoveTo, LineTo, CubicTo, Close } kind;
  Vec2 p1{}, p2{}, p3{};  // LineTo/MoveTo use p1; CubicTo uses p1, p2 (controls) and p3
};

// A polyline of the flattened path; `closed` when its subpath ended with Close.
struct Polyline {
  std::vector<Vec2> points;
  bool closed = false;
};

class Path {
 public:
  Path() = default;
  // Copies take the commands; each copy flattens for itself.
  Path(const Path& other) : commands_(other.commands_) {}
  Path& operator=(const Path& other) {
    if (this != &other) {
      commands_ = other.commands_;
      invalidate();
    }
    return *this;
  }
  Path(Path&&) noexcept = default;
  Path& operator=(Path&&) noexcept = default;

  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& close();

  // Appends closed shapes; every builder adds one subpath.
  Path& rect(double x, double y, double w, double h);
  Path& roundedRect(double x, double y, double w, double h, double radius);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  Path& polygon(const std::vector<Vec2>& points);
  // An open arc from startDeg to endDeg (clockwise on screen), drawn as curves.
  Path& arc(double cx, double cy, double r, double startDeg, double endDeg);

  const std::vector<PathCommand>& commands() const { return commands_; }
  // The flattened subpaths, computed on first use and kept.
  const std::vector<Polyline>& flattened() const;
  // Bounds of the flattened geometry (no stroke width).
  const Rect& bounds() const;

 private:
  void invalidate() { flat_.reset(); }

  std::vector<PathCommand> commands_;
  struct Flat {
    std::vector<Polyline> lines;
    Rect bounds;
  };
  mutable std::unique_ptr<Flat> flat_;
};

// Shared immutable geometry: holes and copies share one path and its flattening.
using PathRef = std::shared_ptr<const Path>;

}  // namespace engine
