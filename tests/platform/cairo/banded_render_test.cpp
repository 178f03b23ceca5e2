// A frame painted in bands on several threads must be the very frame one thread paints: the
// bands share the surface's memory, so a seam, a row painted twice or a band drawn with the
// wrong offset shows up as differing bytes.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "engine/paint.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/cairo/raster.h"
#include "platform/headless/headless_game.h"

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

// Rings under a circular mask centred at (x, y), as the spotting scope's inset draws them.
engine::NodePtr maskedRings(double x, double y) {
  engine::NodePtr root = engine::makeSprite("root");
  engine::NodePtr view = engine::makeSprite("view");
  view->x = x;
  view->y = y;
  std::vector<engine::DrawItem> rings;
  for (int i = 0; i < 5; ++i) {
    engine::Path ring;
    ring.circle(0, 0, 100 - 20 * i).circle(0, 0, 90 - 20 * i);
    rings.push_back(
        engine::filled(std::move(ring), engine::Color::hex(i % 2 ? 0xf0f0f0 : 0x202830), engine::FillRule::EvenOdd));
  }
  view->addChild(engine::makeShape("rings", std::move(rings)));
  engine::Path disc;
  disc.circle(0, 0, 92);
  engine::NodePtr mask = engine::makeShape("mask", {engine::filled(std::move(disc), engine::Color::hex(0xffffff))});
  view->addChild(mask);
  view->setMask(mask);
  root->addChild(view);
  return root;
}

// How cairo clips a fill to a mask's path depends a little on the row its surface starts at:
// a band edge within three rows of the mask's widest row moves a few edge pixels by one level
// (the same rings without the mask do not). Anything more, a mask placed with the wrong
// offset or a seam, is a fault.
TEST(BandedRender, ABandEdgeThroughAMaskMovesEdgesByOneLevelAtMost) {
  // At 1920x1080 on 6 threads a band starts at row 180, the logical row 125.
  for (const double y : {124.0, 125.0, 126.0, 127.0, 140.0}) {
    SCOPED_TRACE("mask centred at row " + std::to_string(y));
    const engine::NodePtr root = maskedRings(1218, y);
    raster::Surface single(1920, 1080);
    raster::Surface banded(1920, 1080);
    platform::renderFrame(*root, single.cr(), 1920, 1080);
    platform::renderFrame(*root, banded.cr(), 1920, 1080, nullptr, 6);
    const raster::Difference d = raster::differenceOf(single, banded);
    EXPECT_LE(d.levels, 1);
    EXPECT_LE(d.pixels, 8);
  }
}

// A layer composited through its mask takes the mask's coverage drawn once for the whole frame,
// so every band is exact there, the rows next to the mask's widest one included; and the mask
// stands where the clip would have cut.
TEST(BandedRender, ALayerUnderAMaskIsTheSameInEveryBand) {
  // At 1334x750 on 6 threads a band starts at row 125.
  for (const double y : {124.0, 125.0, 126.0, 140.0}) {
    SCOPED_TRACE("mask centred at row " + std::to_string(y));
    const engine::NodePtr root = maskedRings(1000, y);
    raster::Surface single(1334, 750), banded(1334, 750), direct(1334, 750);
    platform::FrameRenderer one(1);
    platform::FrameRenderer six(6);
    ASSERT_TRUE(one.render(*root, single.cr(), 1334, 750));
    ASSERT_TRUE(six.render(*root, banded.cr(), 1334, 750));
    platform::renderFrame(*root, direct.cr(), 1334, 750);
    EXPECT_TRUE(raster::sameBytes(single, banded));
    const raster::Difference d = raster::differenceOf(single, direct);
    EXPECT_LE(d.levels, 1);
  }
}

TEST(BandedRender, PaintsTheSameFrameAsOneThread) {
  platform::HeadlessGame& game = longRangeInPlay();
  ASSERT_EQ(game.game().screenLabel(), "lev1d");
  struct Case {
    int width, height, threads;
  };
  const Case cases[] = {
      {1334, 750, 2},
      {1334, 750, 3},
      {2668, 1500, 8},  // rows that do not divide evenly
      {1000, 1000, 4},  // bars above and below
      {1600, 500, 5},   // bars at the sides
      {1334, 150, 8},   // too short for more than one band
      // More cuts, so some run through lines of text.
      {2668, 1500, 7},
      {1920, 1080, 6},
      {2001, 1125, 3},
      {1334, 750, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " + std::to_string(c.threads));
    raster::Surface single(c.width, c.height);
    raster::Surface banded(c.width, c.height);
    platform::renderFrame(game.root(), single.cr(), c.width, c.height);
    platform::renderFrame(game.root(), banded.cr(), c.width, c.height, nullptr, c.threads);
    EXPECT_TRUE(raster::sameBytes(single, banded));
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
