#include "engine/geometry.h"

namespace engine {

void Rect::include(Vec2 p) {
  if (empty) {
    *this = of(p.x, p.y, 0, 0);
    return;
  }
  const double l = std::min(x, p.x), t = std::min(y, p.y);
  const double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
  *this = of(l, t, r - l, b - t);
}

void Rect::include(const Rect& other) {
  if (other.empty) return;
  include(Vec2{other.x, other.y});
  include(Vec2{other.right(), other.bottom()});
}

bool Rect::overlaps(const Rect& o) const {
  if (empty || o.empty) return false;
  return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
}

bool Rect::contains(Vec2 p) const {
  return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
}

Affine Affine::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
  const double rad = rotationDeg * kPi / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
          b * m.c + d * m.d,         a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::inverted() const {
  const double det = determinant();
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::applyToRect(const Rect& r) const {
  Rect out;
  if (r.empty) return out;
  out.include(apply({r.x, r.y}));
  out.include(apply({r.right(), r.y}));
  out.include(apply({r.x, r.bottom()}));
  out.include(apply({r.right(), r.bottom()}));
  return out;
}

}  // namespace engine
