// A frame painted in bands on several threads must be the very frame one thread paints: the
// bands share the surface's memory, so a seam, a row painted twice or a band drawn with the
// wrong offset shows up as differing bytes.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/headless/headless_game.h"
#include "platform/cairo/raster.h"

namespace {

void tapAt(platform::HeadlessGame& game, const std::string& path) {
  const engine::Vec2 c = engine::screenBounds(*engine::findPath(game.root(), path)).centre();
  game.tapAt(c.x, c.y);
}

// The long range after three shots: a masked scene, holes, the spotting scope, texts and the
// semi-transparent banner group.
platform::HeadlessGame& longRangeInPlay() {
  static platform::HeadlessGame game;
  if (game.game().screenLabel() == "lev1d") return game;
  tapAt(game, "play1");
  game.game().save().replace("levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});
  tapAt(game, "stage1");
  tapAt(game, "kateg4");
  game.tick();
  tapAt(game, "start1");
  for (int shot = 0; shot < 3; ++shot) {
    tapAt(game, "Fbtn_mc/F_btn1");
    game.tick(20);
  }
  return game;
}

bool sameBytes(const raster::Surface& a, const raster::Surface& b) {
  cairo_surface_t* sa = cairo_get_target(a.cr());
  cairo_surface_t* sb = cairo_get_target(b.cr());
  cairo_surface_flush(sa);
  cairo_surface_flush(sb);
  const int stride = cairo_image_surface_get_stride(sa);
  return stride == cairo_image_surface_get_stride(sb) &&
         std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                     static_cast<size_t>(stride) * a.height()) == 0;
}

TEST(BandedRender, PaintsTheSameFrameAsOneThread) {
  platform::HeadlessGame& game = longRangeInPlay();
  ASSERT_EQ(game.game().screenLabel(), "lev1d");
  struct Case {
    int width, height, threads;
  };
  const Case cases[] = {
      {1334, 750, 2}, {1334, 750, 3}, {2668, 1500, 8},  // rows that do not divide evenly
      {1000, 1000, 4},                                  // bars above and below
      {1600, 500, 5},                                   // bars at the sides
      {1334, 150, 8},                                   // too short for more than one band
      // More cuts, so some run through lines of text.
      {2668, 1500, 7}, {1920, 1080, 6}, {2001, 1125, 3}, {1334, 750, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                 std::to_string(c.threads));
    raster::Surface single(c.width, c.height);
    raster::Surface banded(c.width, c.height);
    platform::renderFrame(game.root(), single.cr(), c.width, c.height);
    platform::renderFrame(game.root(), banded.cr(), c.width, c.height, nullptr, c.threads);
    EXPECT_TRUE(sameBytes(single, banded));
  }
}

TEST(BandedRender, ASurfaceThatIsNoImageIsPaintedWhole) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
  cairo_t* cr = cairo_create(recording);
  platform::renderFrame(longRangeInPlay().root(), cr, 1334, 750, nullptr, 4);
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  EXPECT_GT(w * h, 0);
  cairo_destroy(cr);
  cairo_surface_destroy(recording);
}

}  // namespace
