#pragma once
// Vector geometry: subpaths of lines and cubic curves, flattened once for hit tests and bounds.

#include <atomic>
#include <cstdint>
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
  ~Path() { invalidate(); }
  // Copies take the commands; each copy flattens for itself.
  Path(const Path& other) : commands_(other.commands_) {}
  Path& operator=(const Path& other);
  Path(Path&& other) noexcept;
  Path& operator=(Path&& other) noexcept;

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
  // The flattened subpaths, computed on first use and kept. Reading a path that nobody changes
  // is safe from several threads at once (the renderer draws bands in parallel).
  const std::vector<Polyline>& flattened() const;
  // Bounds of the flattened geometry (no stroke width).
  const Rect& bounds() const;
  // A digest of the commands, computed on first use and kept: equal paths draw alike, so a
  // renderer can tell a replaced path from the same one without comparing every point.
  std::uint64_t digest() const;

 private:
  struct Flat {
    std::vector<Polyline> lines;
    Rect bounds;
  };

  const Flat& flat() const;
  void invalidate() {
    delete flat_.exchange(nullptr);
    digest_.store(0, std::memory_order_relaxed);
  }

  std::vector<PathCommand> commands_;
  // Owned; set once by whichever reader flattens first.
  mutable std::atomic<const Flat*> flat_{nullptr};
  // 0 until computed; a computed digest is never 0.
  mutable std::atomic<std::uint64_t> digest_{0};
};

// Shared immutable geometry: holes and copies share one path and its flattening.
using PathRef = std::shared_ptr<const Path>;

}  // namespace engine
