#pragma once
// Points, boxes and 2D affine transforms in the logical screen's units (y grows downward).

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;
};

// An axis-aligned box; an empty box has no extent and unions as nothing.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return {x, y, w, h, false}; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }

  // Grows this box to hold the point.
  void include(Vec2 p);
  // Grows this box to hold the other box.
  void include(const Rect& other);
  bool overlaps(const Rect& other) const;
  bool contains(Vec2 p) const;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  // Translation, then rotation (degrees, clockwise on screen) and scale: the usual node order.
  static Affine compose(double x, double y, double scaleX, double scaleY, double rotationDeg);

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after `inner`.
  Affine operator*(const Affine& inner) const;
  Affine inverted() const;
  double determinant() const { return a * d - b * c; }
  // The box that holds `r` once transformed.
  Rect applyToRect(const Rect& r) const;
};

inline constexpr double kPi = 3.14159265358979323846;

// Bounds and hit tests run these for every node of a scene, every tick.
inline void Rect::include(Vec2 p) {
  if (empty) {
    *this = of(p.x, p.y, 0, 0);
    return;
  }
  const double l = std::min(x, p.x), t = std::min(y, p.y);
  const double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
  *this = of(l, t, r - l, b - t);
}

inline void Rect::include(const Rect& other) {
  if (other.empty) return;
  include(Vec2{other.x, other.y});
  include(Vec2{other.right(), other.bottom()});
}

inline bool Rect::contains(Vec2 p) const { return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

inline Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

}  // namespace engine
