/*
 * Draws a small scene into windows of several shapes and into PNG files, then reads single pixels
 * back. Window samples are mostly chosen in the scene's logical units and mapped through the
 * letterbox fitted to the window, so the same points serve at every size. The PNG tests read the
 * written file back through cairo, and check that a refused scale leaves no file behind.
 */
#include "platform/cairo/frame_renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/input.h"
#include "engine/letterbox.h"
#include "platform/cairo/raster.h"

namespace {

using raster::kRed;
using raster::kWhite;
using raster::near;

engine::NodePtr rect(double x, double y, double w, double h, engine::Color colour) {
  engine::Path path;
  path.rect(x, y, w, h);
  return engine::makeShape("rect", {engine::filled(std::move(path), colour)});
}

// White screen with a red square that reaches past the top edge and a green band that runs
// past both sides further than any window shows.
engine::NodePtr scene() {
  // Later children lie on top, so the white screen goes in first. The square spans 600 to 700
  // across and -100 to 100 down; the band covers rows 300 to 400.
  engine::NodePtr root = engine::makeSprite("root");
  root->addChild(rect(0, 0, engine::kScreenWidth, engine::kScreenHeight, engine::Color::hex(0xffffff)));
  root->addChild(rect(600, -100, 100, 200, engine::Color::hex(0xff0000)));
  root->addChild(rect(-1000, 300, engine::kScreenWidth + 2000, 100, engine::Color::hex(0x00ff00)));
  return root;
}

// Bars are nearly black. Each colour of the scene has a channel at 255, so none passes for a bar.
bool isLetterbox(const raster::Rgb& c) { return c.r < 16 && c.g < 16 && c.b < 16; }

// A window wider than the screen shows the drawing beside it up to the widest aspect and bars
// beyond; a taller one shows it above and below up to the tallest aspect, and bars beyond.
TEST(RenderFrame, DrawsTheMarginsUpToTheWidestAndTallestAspectsAndBarsTheRest) {
  struct Case {
    int width, height;
    double margin;  // logical units drawn beside each side
  };
  const double widest = engine::kSideMargin;
  // 2668x1500 is exactly twice the screen, so it has no margin. At 2400x1080 the scale is 1080 /
  // 750 = 1.44, the window is about 1666.7 units wide, and some 166.3 are left on each side. The
  // last two windows are wide enough to reach the limit.
  for (const Case& c : {Case{1000, 1000, 0}, Case{2668, 1500, 0}, Case{2400, 1080, (2400 / 1.44 - 1334) / 2},
                        Case{1750, 750, widest}, Case{1600, 500, widest}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    raster::Surface s(c.width, c.height);
    platform::renderFrame(*scene(), s.cr(), c.width, c.height);
    ASSERT_EQ(cairo_status(s.cr()), CAIRO_STATUS_SUCCESS);
    const engine::Letterbox box = engine::fitLetterbox(c.width, c.height);
    EXPECT_TRUE(near(s.at(engine::toDevice(box, {650, 50})), kRed));
    EXPECT_TRUE(near(s.at(engine::toDevice(box, {500, 50})), kWhite));
    EXPECT_TRUE(near(s.at(engine::toDevice(box, {1333, 749})), kWhite));
    if (box.offsetY > 0) {
      const engine::Vec2 above = engine::toDevice(box, {650, -2});
      EXPECT_TRUE(near(s.at(above), kRed)) << "the drawing above the screen";
      const engine::Vec2 beyond = engine::toDevice(box, {650, -engine::kTopMargin - 2});
      // The sample may fall above the window's first row, where there is no pixel to read.
      if (beyond.y >= 0) {
        EXPECT_TRUE(isLetterbox(s.at(beyond))) << "a bar past the tallest aspect: " << s.at(beyond);
      }
      EXPECT_TRUE(isLetterbox(s.at(c.width / 2, c.height - 1)));
    }
    // The screen's first column and the first one past it. At 2400x1080 the offset is 239.52,
    // giving 239 and, from 2160.48, 2160.
    const int left = static_cast<int>(box.offsetX),
              right = static_cast<int>(std::lround(box.offsetX + 1334 * box.scale));
    // Only whole columns count; the small addend keeps a product just under a whole number from
    // losing one.
    const int drawn = static_cast<int>(std::floor(c.margin * box.scale + 1e-6));
    // The outermost and innermost margin columns on both sides.
    for (const int x : {left - drawn, left - 1, right, right + drawn - 1}) {
      if (x < 0 || x >= c.width || drawn == 0) continue;
      SCOPED_TRACE(x);
      EXPECT_TRUE(near(s.at(x, static_cast<int>(engine::toDevice(box, {0, 350}).y)), raster::Rgb{0, 255, 0}));
      // Row 100 misses the green band, so beside the screen only the renderer's own background
      // shows there.
      EXPECT_FALSE(isLetterbox(s.at(x, static_cast<int>(engine::toDevice(box, {0, 100}).y))))
          << "the screen's background";
    }
    // One column further out on each side, which is a bar only where the margin has reached its
    // limit.
    for (const int x : {left - drawn - 1, right + drawn}) {
      if (x < 0 || x >= c.width || c.margin < widest) continue;
      SCOPED_TRACE(x);
      EXPECT_TRUE(isLetterbox(s.at(x, static_cast<int>(engine::toDevice(box, {0, 350}).y))))
          << "a bar past the widest aspect";
    }
  }
}

TEST(RenderFrame, ScreenShowsABackgroundUnderAnEmptyTree) {
  raster::Surface s(1334, 750);
  platform::renderFrame(*engine::makeSprite("root"), s.cr(), 1334, 750);
  EXPECT_FALSE(isLetterbox(s.at(667, 375))) << "the screen stands out from the bars";
}

class WritePngTest : public ::testing::Test {
 protected:
  // Named after the running test, so that tests run at the same time do not delete each other's
  // files.
  std::filesystem::path dir_ = std::filesystem::path(::testing::TempDir()) /
                               ("png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
};

TEST_F(WritePngTest, WritesTheScreenAtTheScale) {
  const std::string file = (dir_ / "shot.png").string();
  ASSERT_TRUE(platform::writePng(*scene(), file, 0.5));
  // A file that cannot be read gives a surface in an error state, which the status check below
  // catches.
  raster::Surface s(cairo_image_surface_create_from_png(file.c_str()));
  ASSERT_EQ(cairo_status(s.cr()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(s.width(), 667);
  EXPECT_EQ(s.height(), 375);
  // Half scale halves the logical points too: (650, 50) in the square lands here, and (500, 50) on
  // the white at (250, 25).
  EXPECT_TRUE(near(s.at(325, 25), kRed));
  EXPECT_TRUE(near(s.at(250, 25), kWhite));
}

TEST_F(WritePngTest, RefusesBadScalesAndUnwritablePaths) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN needs its own case, as every ordered comparison with it is false and a plain range test
  // can let it through.
  for (const double scale : {0.0, -1.0, nan, inf, platform::kMaxPngScale * 2}) {
    SCOPED_TRACE(scale);
    const std::filesystem::path file = dir_ / "bad.png";
    EXPECT_FALSE(platform::writePng(*scene(), file.string(), scale));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_FALSE(platform::writePng(*scene(), (dir_ / "missing" / "shot.png").string()));
  EXPECT_FALSE(platform::writePng(*scene(), dir_.string())) << "a folder is not a file";
}

}  // namespace
