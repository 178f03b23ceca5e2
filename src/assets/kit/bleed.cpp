/*
 * Builds the paths and positions that carry art past the screen's edges. The path helpers only
 * compute geometry; shape turns finished items into a node and flags it as bleed.
 */
#include "assets/kit/bleed.h"

#include <cmath>

#include "assets/kit/draw.h"

namespace assets::bleed {

engine::NodePtr shape(std::string name, std::vector<engine::DrawItem> items) {
  engine::NodePtr node = draw::shape(std::move(name), std::move(items));
  node->bleed = true;
  return node;
}

engine::Path sides(double left, double right, double top, double bottom, double reach, double tuck) {
  engine::Path p;
  addSides(p, left, right, top, bottom, reach, tuck);
  return p;
}

void addSides(engine::Path& path, double left, double right, double top, double bottom, double reach, double tuck) {
  // Runs from left - reach to left + tuck; the second strip mirrors it at the right edge.
  path.rect(left - reach, top, reach + tuck, bottom - top);
  path.rect(right - tuck, top, reach + tuck, bottom - top);
}

engine::Path around(double left, double right, double top, double bottom) {
  engine::Path p;
  p.rect(left - kReach, top - kTopReach, right - left + 2 * kReach, bottom - top + 2 * kTopReach);
  return p;
}

engine::Path above(double left, double right, double top, double tuck) {
  engine::Path p;
  p.rect(left - kReach, top - kTopReach, right - left + 2 * kReach, kTopReach + tuck);
  return p;
}

engine::Path below(double left, double right, double bottom, double tuck) {
  engine::Path p;
  p.rect(left - kReach, bottom - tuck, right - left + 2 * kReach, kTopReach + tuck);
  return p;
}

// Steps outwards from the run's own ends, so the spacing continues unbroken. With first 0, step
// 120, span 0 to 300 and reach 200, the last position inside is 240 and the result is -120, 360,
// 480. The step must be positive, or the loops would not end.
std::vector<double> beyond(double first, double step, double left, double right, double reach) {
  std::vector<double> out;
  for (double x = first - step; x >= left - reach; x -= step) out.push_back(x);
  const double last = first + std::floor((right - first) / step) * step;
  for (double x = last + step; x <= right + reach; x += step) out.push_back(x);
  return out;
}

}  // namespace assets::bleed
