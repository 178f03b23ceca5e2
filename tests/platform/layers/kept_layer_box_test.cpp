#include <gtest/gtest.h>

#include "platform/layers/layer_pixels.h"

namespace {

using platform::PixelBox;

void expectBox(const PixelBox& got, const PixelBox& want, const char* what) {
  EXPECT_EQ(got.left, want.left) << what;
  EXPECT_EQ(got.top, want.top) << what;
  EXPECT_EQ(got.width, want.width) << what;
  EXPECT_EQ(got.height, want.height) << what;
}

// A 1688x780 frame (a phone at 2 device pixels per CSS pixel) showing the whole of its part of
// a backdrop much bigger than two frames: the box keeps whole 128-pixel tiles round what shows,
// a quarter or an eighth of the frame to spare, and never more than the layer could draw.
TEST(KeptLayerBox, KeepsTheMarginItIsGivenInWholeTilesWithinTheLayer) {
  const PixelBox all{-1000, -600, 4000, 2000};
  const PixelBox needed{-2, -2, 1692, 784};
  expectBox(platform::keptLayerBox(all, needed, 1688, 780, 2), {-512, -256, 2688, 1280}, "a quarter");
  expectBox(platform::keptLayerBox(all, needed, 1688, 780, 2, 0.125), {-256, -128, 2176, 1024}, "an eighth");
  const PixelBox narrow{-100, -50, 4000, 900};
  expectBox(platform::keptLayerBox(narrow, needed, 1688, 780, 1), {-100, -50, 2276, 900}, "cut to the layer");
  const PixelBox small{-10, -10, 2000, 900};
  expectBox(platform::keptLayerBox(small, needed, 1688, 780, 2, 0.125), small, "up to two frames, whole");
}

}  // namespace
