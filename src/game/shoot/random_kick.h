#pragma once
#include <cmath>

namespace game {

// A kick of ceil(r * spread) + base: a whole number from base + 1 to base + spread.
struct Kick {
  double spread;
  double base;
  double with(double r) const { return std::ceil(r * spread) + base; }
};

}  // namespace game
