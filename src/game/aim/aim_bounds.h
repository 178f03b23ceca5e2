#pragma once
// The rectangles that keep the aim point inside each stage family's reach.

namespace game {

struct AimBounds {
  double minX, maxX, minY, maxY;
};

inline constexpr AimBounds kFollowKeep{80, 800, 100, 670};     // categories 1 to 3, bonus 3
inline constexpr AimBounds kFollowKeep2{60, 1200, 0, 700};     // category 4, bonus 4
inline constexpr AimBounds kFollowKeepB1{50, 1300, 50, 1350};  // bonus 1 and 2

// y first, then x; a value on a limit stays as it is.
inline void keepInside(double& x, double& y, const AimBounds& b) {
  if (y < b.minY) y = b.minY;
  if (y > b.maxY) y = b.maxY;
  if (x < b.minX) x = b.minX;
  if (x > b.maxX) x = b.maxX;
}

}  // namespace game
