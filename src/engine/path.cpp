/*
 * Records drawing commands and derives a flattened form, bounds and a digest from them on demand.
 * The shape builders all go through moveTo, lineTo, cubicTo and close, each of which discards the
 * cached results. Readers may run in parallel because the caches are atomic, but changing a path
 * while another thread reads it is not allowed: the change frees the data being read.
 */
#include "engine/path.h"

#include <cmath>
#include <utility>

#include "engine/digest.h"

namespace engine {
namespace {

// Curves split into enough segments that the flattening stays within a tenth of a unit.
constexpr int kMinCurveSegments = 8;
constexpr int kMaxCurveSegments = 64;

// Estimates the curve's length by its control polygon, which is never shorter than the curve, and
// grows the count with the square root. A length of 100 gives 15 segments; a length of 10 gives 5,
// raised to the minimum of 8.
int segmentsFor(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double len =
      std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) + std::hypot(d.x - c.x, d.y - c.y);
  const int n = static_cast<int>(std::ceil(std::sqrt(len) * 1.5));
  return std::clamp(n, kMinCurveSegments, kMaxCurveSegments);
}

Vec2 cubicPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y};
}

// The control-point distance that makes a cubic follow a quarter circle closely.
constexpr double kQuarterArc = 0.5522847498;

}  // namespace

Path& Path::moveTo(double x, double y) {
  commands_.push_back({PathCommand::MoveTo, {x, y}});
  invalidate();
  return *this;
}

Path& Path::lineTo(double x, double y) {
  commands_.push_back({PathCommand::LineTo, {x, y}});
  invalidate();
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  commands_.push_back({PathCommand::CubicTo, {c1x, c1y}, {c2x, c2y}, {x, y}});
  invalidate();
  return *this;
}

Path& Path::close() {
  commands_.push_back({PathCommand::Close});
  invalidate();
  return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
  return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path& Path::roundedRect(double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side so that opposite corners cannot overlap: 30 on a
  // 100 by 40 box becomes 20.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h);
  // Distance from the box's corner to each control point, not from the arc's end, hence the
  // complement. A radius of 20 gives about 8.95.
  const double k = r * (1 - kQuarterArc);
  moveTo(x + r, y).lineTo(x + w - r, y);
  cubicTo(x + w - k, y, x + w, y + k, x + w, y + r).lineTo(x + w, y + h - r);
  cubicTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h).lineTo(x + r, y + h);
  cubicTo(x + k, y + h, x, y + h - k, x, y + h - r).lineTo(x, y + r);
  return cubicTo(x, y + k, x + k, y, x + r, y).close();
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  const double kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  // Starts at the right and goes through the larger y first, the same direction as rect, which
  // matters when shapes are combined under the non-zero rule.
  moveTo(cx + rx, cy);
  cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  return close();
}

Path& Path::polygon(const std::vector<Vec2>& points) {
  if (points.empty()) return *this;
  moveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
  return close();
}

Path& Path::arc(double cx, double cy, double r, double startDeg, double endDeg) {
  const double sweep = endDeg - startDeg;
  // Each piece spans at most 90 degrees, where one cubic still follows the circle closely: a sweep
  // of 200 makes three. A zero sweep still makes one piece, which avoids dividing by zero.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0)));
  const double step = sweep / pieces * kPi / 180.0;
  double angle = startDeg * kPi / 180.0;
  moveTo(cx + r * std::cos(angle), cy + r * std::sin(angle));
  // Handle length per unit of radius; a 90 degree step gives about 0.5523. It takes the sign of
  // step, so an arc with endDeg below startDeg runs backwards without a special case.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a0 = angle, a1 = angle + step;
    const Vec2 p0{cx + r * std::cos(a0), cy + r * std::sin(a0)};
    const Vec2 p3{cx + r * std::cos(a1), cy + r * std::sin(a1)};
    cubicTo(p0.x - k * r * std::sin(a0), p0.y + k * r * std::cos(a0), p3.x + k * r * std::sin(a1),
            p3.y - k * r * std::cos(a1), p3.x, p3.y);
    angle = a1;
  }
  return *this;
}

Path& Path::operator=(const Path& other) {
  if (this != &other) {
    commands_ = other.commands_;
    // The cached results belong to the old commands, and the other path's flattening stays its
    // own.
    invalidate();
  }
  return *this;
}

// Exchanging with null hands over ownership of the flattening, so the source's destructor cannot
// free it a second time.
Path::Path(Path&& other) noexcept
    : commands_(std::move(other.commands_)), flat_(other.flat_.exchange(nullptr)), digest_(other.digest_.exchange(0)) {}

Path& Path::operator=(Path&& other) noexcept {
  if (this != &other) {
    commands_ = std::move(other.commands_);
    // Must come before the store below, which would otherwise overwrite and leak this path's own
    // flattening.
    invalidate();
    flat_.store(other.flat_.exchange(nullptr));
    digest_.store(other.digest_.exchange(0));
  }
  return *this;
}

std::uint64_t Path::digest() const {
  // Relaxed order is enough: the number refers to no other memory, and threads that race compute
  // the same one.
  if (const std::uint64_t done = digest_.load(std::memory_order_relaxed)) return done;
  Digest d;
  d.add(static_cast<std::uint64_t>(commands_.size()));
  for (const PathCommand& c : commands_) {
    d.add(static_cast<std::uint64_t>(c.kind));
    d.add(c.p1.x).add(c.p1.y).add(c.p2.x).add(c.p2.y).add(c.p3.x).add(c.p3.y);
  }
  // A result of 0 would read as "not computed", so it is replaced by 1.
  const std::uint64_t value = d.value() ? d.value() : 1;
  digest_.store(value, std::memory_order_relaxed);
  return value;
}

// The reference is good only until the path is next changed, assigned to or destroyed, since each
// of these deletes the Flat behind it. The same goes for bounds().
const std::vector<Polyline>& Path::flattened() const { return flat().lines; }

const Rect& Path::bounds() const { return flat().bounds; }

const Path::Flat& Path::flat() const {
  // Acquire pairs with the release in the exchange below, so a thread that sees the pointer also
  // sees the finished contents.
  if (const Flat* done = flat_.load(std::memory_order_acquire)) return *done;
  auto flat = std::make_unique<Flat>();
  Vec2 current{}, start{};
  for (const PathCommand& cmd : commands_) {
    switch (cmd.kind) {
      case PathCommand::MoveTo:
        flat->lines.push_back({{cmd.p1}, false});
        current = start = cmd.p1;
        break;
      case PathCommand::LineTo:
        // Drawing before any moveTo starts at the origin, the initial value of current.
        if (flat->lines.empty()) flat->lines.push_back({{current}, false});
        flat->lines.back().points.push_back(cmd.p1);
        current = cmd.p1;
        break;
      case PathCommand::CubicTo: {
        if (flat->lines.empty()) flat->lines.push_back({{current}, false});
        const int n = segmentsFor(current, cmd.p1, cmd.p2, cmd.p3);
        // Starts at 1 to leave out the current point, and ends at t = 1, exactly on the curve's
        // end point.
        for (int i = 1; i <= n; ++i) {
          flat->lines.back().points.push_back(cubicPoint(current, cmd.p1, cmd.p2, cmd.p3, static_cast<double>(i) / n));
        }
        current = cmd.p3;
        break;
      }
      case PathCommand::Close:
        if (!flat->lines.empty()) flat->lines.back().closed = true;
        current = start;
        break;
    }
  }
  for (const Polyline& line : flat->lines) {
    for (const Vec2& p : line.points) flat->bounds.include(p);
  }
  // Two threads may flatten at once; the first to publish wins and the other's copy goes.
  const Flat* expected = nullptr;
  // On success release() gives up the unique_ptr's ownership to flat_. On failure expected has
  // been set to the winner's pointer, and this copy is freed on return.
  if (flat_.compare_exchange_strong(expected, flat.get(), std::memory_order_acq_rel)) return *flat.release();
  return *expected;
}

}  // namespace engine
