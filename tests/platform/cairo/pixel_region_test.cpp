// Compositing by regions must be invisible: copying the opaque pixels, blending the partly
// covered ones and skipping the clear ones gives the bytes blending everything gives, with or
// without a clip's coverage, and only inside the pixels it is given.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/cairo/pixel_region.h"
#include "platform/cairo/raster.h"

namespace {

using platform::AlphaRegions;
using platform::PixelRegion;
using platform::PlacedPixels;

bool holds(const PixelRegion& r, int x, int y) {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(r.get()), x, y, nullptr) != 0;
}

unsigned alphaAt(cairo_surface_t* s, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8) return row[x];
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

// A picture with every kind of pixel: opaque runs long and short, soft edges, clear holes.
cairo_surface_t* picture(cairo_format_t format, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(format, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, 0.8, 0.3, 0.1, 1);
  cairo_arc(cr, width * 0.4, height * 0.5, height * 0.45, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.1, 0.5, 0.9, 0.5);
  cairo_rectangle(cr, width * 0.55, 3.5, width * 0.4, height - 7);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, width * 0.4, height * 0.5, height * 0.15, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

TEST(PixelRegion, AlphaRegionsHoldExactlyTheOpaqueAndTheInkedPixels) {
  for (const cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_A8}) {
    SCOPED_TRACE(format == CAIRO_FORMAT_A8 ? "A8" : "ARGB32");
    cairo_surface_t* s = picture(format, 61, 37);
    const AlphaRegions regions = platform::alphaRegions(s);
    int wrong = 0;
    for (int y = 0; y < 37; ++y) {
      for (int x = 0; x < 61; ++x) {
        const unsigned a = alphaAt(s, x, y);
        wrong += holds(regions.opaque, x, y) != (a == 0xff) ? 1 : 0;
        wrong += holds(regions.inked, x, y) != (a != 0) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
    cairo_surface_destroy(s);
  }
}

// A backdrop with a gradient, so that a blend shows against every level.
void paintBackdrop(cairo_t* cr, int width, int height) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, width, height);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.9, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.1, 0.6);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

TEST(PixelRegion, CompositingByRegionsGivesTheBytesOfABlend) {
  constexpr int kWidth = 120, kHeight = 80;
  cairo_surface_t* layer = picture(CAIRO_FORMAT_ARGB32, 70, 50);
  const AlphaRegions layerAlpha = platform::alphaRegions(layer);
  cairo_surface_t* mask = picture(CAIRO_FORMAT_A8, 90, 60);
  const AlphaRegions maskAlpha = platform::alphaRegions(mask);
  const PlacedPixels at{layer, 23, 17}, maskAt{mask, 11, 9};
  for (const bool masked : {false, true}) {
    SCOPED_TRACE(masked ? "through a mask" : "straight");
    // The window's frame keeps an alpha channel, the screenshots' does not.
    raster::Surface blended(
        cairo_image_surface_create(masked ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, kWidth, kHeight));
    raster::Surface byRegions(
        cairo_image_surface_create(masked ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, kWidth, kHeight));
    paintBackdrop(blended.cr(), kWidth, kHeight);
    paintBackdrop(byRegions.cr(), kWidth, kHeight);
    cairo_set_source_surface(blended.cr(), layer, at.left, at.top);
    if (masked) {
      cairo_mask_surface(blended.cr(), mask, maskAt.left, maskAt.top);
    } else {
      cairo_paint(blended.cr());
    }
    const PlacedPixels target{cairo_get_target(byRegions.cr()), 0, 0};
    ASSERT_TRUE(platform::compositeOver(target, at, layerAlpha, masked ? &maskAt : nullptr,
                                        masked ? &maskAlpha : nullptr, PixelRegion({0, 0, kWidth, kHeight})));
    EXPECT_TRUE(raster::sameBytes(blended, byRegions));
  }
  cairo_surface_destroy(mask);
  cairo_surface_destroy(layer);
}

TEST(PixelRegion, CompositingTouchesOnlyThePixelsItIsGiven) {
  cairo_surface_t* layer = picture(CAIRO_FORMAT_ARGB32, 70, 50);
  raster::Surface frame(100, 60);
  cairo_set_source_rgb(frame.cr(), 1, 1, 1);
  cairo_paint(frame.cr());
  const PlacedPixels target{cairo_get_target(frame.cr()), 0, 0};
  // The layer's left half is given, and within it a hole is hidden by something above.
  PixelRegion within({0, 0, 45, 60});
  within.subtract(PixelRegion({20, 20, 6, 6}));
  ASSERT_TRUE(platform::compositeOver(target, {layer, 5, 5}, platform::alphaRegions(layer), nullptr, nullptr, within));
  EXPECT_FALSE(raster::near(frame.at(15, 30), raster::kWhite, 0)) << "given and inked";
  EXPECT_TRUE(raster::near(frame.at(22, 22), raster::kWhite, 0)) << "hidden";
  EXPECT_TRUE(raster::near(frame.at(60, 30), raster::kWhite, 0)) << "not given";
  cairo_surface_destroy(layer);
}

}  // namespace
