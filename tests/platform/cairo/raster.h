/*
 * Pairs a cairo image surface with the context that draws on it, and turns its pixels back into
 * colours a test can compare. Drawing goes in through cr(), and at() flushes the surface and
 * decodes one pixel. ink() and differenceOf() scan pictures through at(), while sameBytes() goes
 * straight to the raw buffers. near() allows for small rounding differences and reports both
 * colours when it fails.
 */
#pragma once
// An image surface the cairo tests draw into and read back.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "engine/geometry.h"

namespace raster {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Channels may differ by the rounding of blending and antialiasing.
inline ::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tolerance = 3) {
  // The limit is inclusive and holds for each channel alone: with a tolerance of 3, a wanted 255
  // accepts 252 and refuses 251.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << got << " where " << want << " was expected";
}

class Surface {
 public:
  Surface(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr_(cairo_create(surface_)) {}
  // Takes over the caller's reference, which the destructor drops, so the caller must not destroy
  // it as well. at() reads four bytes a pixel, so the surface has to be an image in such a format.
  explicit Surface(cairo_surface_t* adopted) : surface_(adopted), cr_(cairo_create(surface_)) {}
  ~Surface() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // A copy would hold the same two pointers and release them a second time.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }

  Rgb at(int x, int y) const {
    // Drawing may still be pending in cairo; the flush brings it into memory before the buffer is
    // read.
    cairo_surface_flush(surface_);
    // Rows lie a stride apart, counted in bytes, so the offset is added before the cast to 32-bit
    // pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }
  // The casts drop the fraction, so (12.9, 3.2) reads pixel (12, 3).
  Rgb at(engine::Vec2 p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }

  // The box of the pixels in [x0, x1) x [y0, y1) that are clearly darker than white.
  engine::Rect ink(int x0, int y0, int x1, int y1) const {
    engine::Rect box;
    // The ranges are clipped to the surface because at() does no bounds check of its own.
    for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
        const Rgb c = at(x, y);
        // The channels must average below 160: pure red sums to 255 and counts as ink, a grey of
        // 200 sums to 600 and does not.
        if (c.r + c.g + c.b < 3 * 160) {
          box.include(engine::Vec2{static_cast<double>(x), static_cast<double>(y)});
          // Including the far corner too makes the box cover whole pixels: a lone dark pixel at
          // (4, 7) gives 4..5 x 7..8.
          box.include(engine::Vec2{x + 1.0, y + 1.0});
        }
      }
    }
    return box;
  }

 private:
  // Declared before cr_, since members are initialised in this order and the context is created
  // from the surface.
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Byte for byte the same picture.
inline bool sameBytes(const Surface& a, const Surface& b) {
  cairo_surface_t* sa = cairo_get_target(a.cr());
  cairo_surface_t* sb = cairo_get_target(b.cr());
  cairo_surface_flush(sa);
  cairo_surface_flush(sb);
  const int stride = cairo_image_surface_get_stride(sa);
  return stride == cairo_image_surface_get_stride(sb) &&
         std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                     static_cast<size_t>(stride) * static_cast<size_t>(a.height())) == 0;
}

// Where two frames differ: how many pixels, and by how many levels at most in any channel.
struct Difference {
  int pixels = 0;
  int levels = 0;
};

inline Difference differenceOf(const Surface& a, const Surface& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = a.at(x, y), q = b.at(x, y);
      // (10, 20, 30) against (12, 20, 25) differs by 2, 0 and 5, so it adds one pixel and raises
      // levels to at least 5.
      const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.pixels += most > 0 ? 1 : 0;
      d.levels = std::max(d.levels, most);
    }
  }
  return d;
}

}  // namespace raster
