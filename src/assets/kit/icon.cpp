/*
 * Draws each pictogram from strokes and fills scaled by one size, so proportions hold at any
 * scale. Callers go through iconItems, which picks the drawing function for the enum value. Each
 * function works around the given centre with y growing downwards, and returns its items in paint
 * order in a single colour. That lets a caller ask for the same icon twice, shifted and
 * recoloured, to get a drop shadow.
 */
#include "assets/kit/icon.h"

#include <cmath>

#include "assets/kit/draw.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;

std::vector<DrawItem> play(double cx, double cy, double s, Color c) {
  // The triangle's centroid sits a little right of its box centre; this balances it optically.
  const double h = s * 0.5;
  Path p;
  p.moveTo(cx - h * 0.7, cy - h).lineTo(cx + h * 0.95, cy).lineTo(cx - h * 0.7, cy + h).close();
  // The stroke in the fill's colour thickens the triangle by 0.06 of the size along each edge: at
  // size 100 the outline is 100 tall and gains 6.
  DrawItem item = engine::filledStroked(std::move(p), c, c, s * 0.12);
  return {item};
}

std::vector<DrawItem> cross(double cx, double cy, double s, Color c) {
  const double h = s * 0.34, w = s * 0.17;
  return {draw::line(cx - h, cy - h, cx + h, cy + h, c, w), draw::line(cx - h, cy + h, cx + h, cy - h, c, w)};
}

// The shaft starts a tenth of h short of the tip, so its round end stays behind the arrowhead's
// point.
std::vector<DrawItem> back(double cx, double cy, double s, Color c) {
  const double h = s * 0.38, w = s * 0.15;
  Path head;
  head.moveTo(cx - h * 0.1, cy - h * 0.85).lineTo(cx - h, cy).lineTo(cx - h * 0.1, cy + h * 0.85);
  return {engine::stroked(std::move(head), c, w), draw::line(cx - h * 0.9, cy, cx + h, cy, c, w)};
}

std::vector<DrawItem> plus(double cx, double cy, double s, Color c) {
  const double h = s * 0.36, w = s * 0.17;
  return {draw::line(cx - h, cy, cx + h, cy, c, w), draw::line(cx, cy - h, cx, cy + h, c, w)};
}

// The same bar as the horizontal one in plus, with the same two factors; change them together, or
// the pair no longer matches.
std::vector<DrawItem> minus(double cx, double cy, double s, Color c) {
  const double h = s * 0.36, w = s * 0.17;
  return {draw::line(cx - h, cy, cx + h, cy, c, w)};
}

std::vector<DrawItem> home(double cx, double cy, double s, Color c) {
  const double h = s * 0.5;
  Path roof;
  roof.moveTo(cx - h * 0.85, cy - h * 0.05).lineTo(cx, cy - h * 0.8).lineTo(cx + h * 0.85, cy - h * 0.05);
  Path body;
  // The outline itself steps around the doorway, so a plain fill leaves it open. At size 100 the
  // door is 16 wide and 21 tall, from 15 to 36 below the centre.
  body.moveTo(cx - h * 0.58, cy - h * 0.2)
      .lineTo(cx - h * 0.58, cy + h * 0.72)
      .lineTo(cx - h * 0.16, cy + h * 0.72)
      .lineTo(cx - h * 0.16, cy + h * 0.3)
      .lineTo(cx + h * 0.16, cy + h * 0.3)
      .lineTo(cx + h * 0.16, cy + h * 0.72)
      .lineTo(cx + h * 0.58, cy + h * 0.72)
      .lineTo(cx + h * 0.58, cy - h * 0.2)
      .lineTo(cx, cy - h * 0.62)
      .close();
  return {engine::stroked(std::move(roof), c, s * 0.13), draw::solid(std::move(body), c)};
}

std::vector<DrawItem> gear(double cx, double cy, double s, Color c) {
  const double outer = s * 0.48, inner = s * 0.36;
  std::vector<engine::Vec2> pts;
  constexpr int kTeeth = 8;
  // Four points make a tooth, two on the outer radius and two on the inner, 11.25 degrees apart.
  // The first tooth has its outer points at -84.375 and -73.125 degrees and its inner ones at
  // -61.875 and -50.625; the next starts at -39.375.
  for (int i = 0; i < kTeeth * 4; ++i) {
    const double a = (i * 360.0 / (kTeeth * 4) - 90 + 360.0 / (kTeeth * 8)) * engine::kPi / 180;
    const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Path p;
  p.polygon(pts);
  // This circle becomes the hub's hole because the path is filled with the even-odd rule; solid
  // could fill it in.
  p.circle(cx, cy, s * 0.15);
  return {draw::band(std::move(p), c)};
}

std::vector<DrawItem> person(double cx, double cy, double s, Color c) {
  const double h = s * 0.5;
  Path body;
  body.moveTo(cx - h * 0.78, cy + h * 0.82);
  // The shoulders are two mirrored curves. The control points next to the middle share its height,
  // so the halves meet level, without a peak. The head ends 0.1 of h above them, a gap of 5 at
  // size 100.
  body.cubicTo(cx - h * 0.78, cy + h * 0.1, cx - h * 0.4, cy - h * 0.02, cx, cy - h * 0.02);
  body.cubicTo(cx + h * 0.4, cy - h * 0.02, cx + h * 0.78, cy + h * 0.1, cx + h * 0.78, cy + h * 0.82);
  body.close();
  return {draw::solid(draw::circle(cx, cy - h * 0.48, h * 0.36), c), draw::solid(std::move(body), c)};
}

std::vector<DrawItem> target(double cx, double cy, double s, Color c) {
  // At size 100 the bands run from 48 to about 36.5 and from 26.9 to 16.3, around a dot of 7.7, so
  // the gaps show what lies behind.
  const double r = s * 0.48;
  return {draw::band(draw::ring(cx, cy, r, r * 0.76), c), draw::band(draw::ring(cx, cy, r * 0.56, r * 0.34), c),
          draw::solid(draw::circle(cx, cy, r * 0.16), c)};
}

std::vector<DrawItem> check(double cx, double cy, double s, Color c) {
  const double h = s * 0.4;
  Path p;
  p.moveTo(cx - h, cy).lineTo(cx - h * 0.3, cy + h * 0.7).lineTo(cx + h, cy - h * 0.6);
  return {engine::stroked(std::move(p), c, s * 0.16)};
}

}  // namespace

// The switch has no default, so a compiler can warn about an icon left out. An icon without a case
// would give an empty list, yet dressButton would still keep room for it.
std::vector<DrawItem> iconItems(Icon icon, double cx, double cy, double size, Color color) {
  switch (icon) {
    case Icon::None:
      return {};
    case Icon::Play:
      return play(cx, cy, size, color);
    case Icon::Close:
      return cross(cx, cy, size, color);
    case Icon::Back:
      return back(cx, cy, size, color);
    case Icon::Plus:
      return plus(cx, cy, size, color);
    case Icon::Minus:
      return minus(cx, cy, size, color);
    case Icon::Home:
      return home(cx, cy, size, color);
    case Icon::Gear:
      return gear(cx, cy, size, color);
    case Icon::Person:
      return person(cx, cy, size, color);
    case Icon::Target:
      return target(cx, cy, size, color);
    case Icon::Check:
      return check(cx, cy, size, color);
  }
  return {};
}

}  // namespace assets
