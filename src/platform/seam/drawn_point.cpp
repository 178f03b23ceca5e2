#include "platform/seam/drawn_point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/bounds.h"
#include "engine/hit_testing.h"

namespace platform {

namespace {

// At most 513 x 513 points bound the worst case (a hollow or undrawn box), yet the grid still
// lands on strokes a few units wide across a full-screen node.
constexpr double kGridCells = 512;
// Below this the grid would only resample the same flattened segments.
constexpr double kFinestStep = 0.125;

struct Grid {
  engine::Vec2 centre;
  double step = 0;
  int columns = 0;  // points either side of the centre
  int rows = 0;

  engine::Vec2 at(int i, int j) const { return {centre.x + i * step, centre.y + j * step}; }
};

struct Nearest {
  std::optional<engine::Vec2> point;
  double distance = std::numeric_limits<double>::infinity();

  void offer(const engine::Node& node, const Grid& grid, int i, int j) {
    const double d = std::hypot(i, j) * grid.step;
    if (d >= distance) return;
    const engine::Vec2 p = grid.at(i, j);
    if (engine::shownPointTest(node, p)) {
      point = p;
      distance = d;
    }
  }
};

// Visits the grid points whose larger offset from the centre is exactly k.
void searchRing(const engine::Node& node, const Grid& grid, int k, Nearest& nearest) {
  for (int j = -std::min(k, grid.rows); j <= std::min(k, grid.rows); ++j) {
    if (std::abs(j) == k) {
      for (int i = -std::min(k, grid.columns); i <= std::min(k, grid.columns); ++i) {
        nearest.offer(node, grid, i, j);
      }
    } else if (k <= grid.columns) {
      nearest.offer(node, grid, -k, j);
      nearest.offer(node, grid, k, j);
    }
  }
}

}  // namespace

std::optional<engine::Vec2> drawnPointNearCentre(const engine::Node& node) {
  const engine::Rect bounds = engine::screenBounds(node);
  if (bounds.empty || !std::isfinite(bounds.width) || !std::isfinite(bounds.height) || !std::isfinite(bounds.x) ||
      !std::isfinite(bounds.y)) {
    return std::nullopt;
  }
  Grid grid;
  grid.centre = bounds.centre();
  grid.step = std::max(std::max(bounds.width, bounds.height) / kGridCells, kFinestStep);
  grid.columns = static_cast<int>(std::floor(bounds.width / 2 / grid.step));
  grid.rows = static_cast<int>(std::floor(bounds.height / 2 / grid.step));

  Nearest nearest;
  const int rings = std::max(grid.columns, grid.rows);
  // Ring k holds no point nearer than k steps, so once a hit is nearer the search is over.
  for (int k = 0; k <= rings && k * grid.step < nearest.distance; ++k) {
    searchRing(node, grid, k, nearest);
  }
  return nearest.point;
}

}  // namespace platform
