#include "engine/geometry.h"

namespace engine {

bool Rect::overlaps(const Rect& o) const {
  if (empty || o.empty) return false;
  return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
}

Affine Affine::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
  const double rad = rotationDeg * kPi / 180.0;
  // Most nodes stand unrotated; the cosine and sine of a signed zero are 1 and that zero, so
  // skipping the library calls gives the same matrix bit for bit.
  const double cs = rad == 0 ? 1.0 : std::cos(rad), sn = rad == 0 ? rad : std::sin(rad);
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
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
