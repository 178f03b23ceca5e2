// The letterbox: the largest fit of the logical screen into any pixel size, on whole pixels,
// and the maps between device pixels and logical units.
#include "engine/letterbox.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/logical_screen.h"

namespace engine {
namespace {

TEST(Letterbox, FitsTheScreenIntoEveryWindow) {
  struct Case {
    int width, height;
    double scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {1334, 750, 1, 0, 0},
      {2668, 1500, 2, 0, 0},
      {667, 375, 0.5, 0, 0},
      {1334, 1000, 1, 0, 125},
      {2000, 750, 1, 333, 0},
      {1000, 1000, 1000 / 1334.0, 0, 218},
      {1920, 1080, 1920 / 1334.0, 0, 0},  // a hair taller than the aspect: no bar at all
      {800, 600, 800 / 1334.0, 0, 75},
      {3840, 1600, 1600 / 750.0, 497, 0},
      {1, 1, 1 / 1334.0, 0, 0},
      {0, 0, 0, 0, 0},
      {-5, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Letterbox box = fitLetterbox(c.width, c.height);
    EXPECT_NEAR(box.scale, c.scale, 1e-9);
    EXPECT_EQ(box.offsetX, c.offsetX);
    EXPECT_EQ(box.offsetY, c.offsetY);
    if (box.scale == 0) continue;
    const Vec2 far = toDevice(box, {kScreenWidth, kScreenHeight});
    EXPECT_LE(far.x, c.width + 1e-9);
    EXPECT_LE(far.y, c.height + 1e-9);
    EXPECT_TRUE(far.x > c.width - 1e-6 || far.y > c.height - 1e-6) << "touches two edges";
    for (const Vec2 p : {Vec2{0, 0}, {667, 375}, {1333.5, 749.5}, {-20, 800}}) {
      const Vec2 device = toDevice(box, p);
      const Vec2 back = toLogical(box, device.x, device.y);
      EXPECT_NEAR(back.x, p.x, 1e-9);
      EXPECT_NEAR(back.y, p.y, 1e-9);
    }
  }
}

// A 21:9 phone and a 4:3 tablet show artwork in every pixel; windows past those aspects show
// as much as those would, and bars beyond.
TEST(Letterbox, ShowsTheMarginsUpToTheWidestAndTallestAspects) {
  struct Case {
    int width, height;
    double left, top;  // the logical point at the shown part's top left corner
  };
  const Case cases[] = {
      {1024, 768, -0, -(768 / (1024 / 1334.0) - 750) / 2},
      {2100, 900, -(2100 / 1.2 - 1334) / 2, 0},
      {2400, 1080, -(2400 / 1.44 - 1334) / 2, 0},
      {1000, 1000, 0, -kTopMargin},
      {3000, 900, -kSideMargin, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Letterbox box = fitLetterbox(c.width, c.height);
    const Rect view = shownView(box);
    EXPECT_NEAR(view.x, c.left, 2);
    EXPECT_NEAR(view.y, c.top, 2);
    EXPECT_NEAR(view.right(), kScreenWidth - c.left, 2);
    EXPECT_NEAR(view.bottom(), kScreenHeight - c.top, 2);
  }
  EXPECT_EQ(fitLetterbox(1024, 768).shown.height, 768);
  EXPECT_EQ(fitLetterbox(2400, 1080).shown.width, 2400);
}

TEST(Letterbox, BarsAndEmptyWindowsMapOffTheScreen) {
  const Letterbox box = fitLetterbox(2000, 750);
  const Vec2 inBar = toLogical(box, 100, 300);
  EXPECT_LT(inBar.x, 0);
  const Vec2 rightBar = toLogical(box, 1900, 300);
  EXPECT_GE(rightBar.x, kScreenWidth);
  const Vec2 nowhere = toLogical(fitLetterbox(0, 0), 0, 0);
  EXPECT_LT(nowhere.x, 0);
  EXPECT_LT(nowhere.y, 0);
}

}  // namespace
}  // namespace engine
