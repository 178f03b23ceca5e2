/*
 * Holds a colour as doubles, with hex dividing each byte by 255: 0xff8000 gives 1, about 0.502 and
 * 0.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  // From 0xRRGGBB and an opacity.
  static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace engine
