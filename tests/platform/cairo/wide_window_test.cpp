// A window as wide as 21:9, or as tall as 4:3, shows the artwork beyond the logical screen in its
// margins: every screen's backgrounds, each stage's scene at every corner of its aim, the panels'
// veils and the scopes' dark surround reach them, so no margin pixel shows the bare background or
// a bar, and no hidden panel's veil reaches into them. A touch there still reaches nothing.

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/letterbox.h"
#include "engine/node_path.h"
#include "engine/transform.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/cairo/raster.h"
#include "platform/headless/headless_game.h"

namespace {

using platform::HeadlessGame;

// 21:9 and 4:3 at the logical screen's own scale: exactly the widest and the tallest margins,
// one pixel a unit.
struct Window {
  int width, height;
  const char* name;
};
constexpr Window kWindows[] = {{1750, 750, "Wide"}, {1334, 1000, "Tall"}};
constexpr raster::Rgb kBar{6, 6, 7};
constexpr raster::Rgb kBareBackground{0x1e, 0x23, 0x29};

bool same(const raster::Rgb& a, const raster::Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

engine::Vec2 centreOf(HeadlessGame& game, const std::string& path) {
  const engine::Node* node = engine::findPath(game.root(), path);
  return node ? engine::screenBounds(*node).centre() : engine::Vec2{-1, -1};
}

void tap(HeadlessGame& game, const std::string& path) {
  ASSERT_NE(engine::findPath(game.root(), path), nullptr) << path;
  const engine::Vec2 c = centreOf(game, path);
  game.tapAt(c.x, c.y);
  game.tick(3);
}

HeadlessGame& unlocked(HeadlessGame& game) {
  game.game().save().replace(
      "levelUnl1",
      {{"unlock2", 2500.0}, {"unlock3", 2500.0}, {"unlock4", 2500.0}, {"unlock6C", 2500.0}, {"unlock5C", 2500.0}});
  return game;
}

// The aim held at a corner of its bounds: the bounds handler brings it there from far off.
void aimAt(HeadlessGame& game, double x, double y) {
  engine::Node* aim = engine::findPath(game.root(), "mcPlayer");
  ASSERT_NE(aim, nullptr);
  aim->x = x;
  aim->y = y;
  game.tick(3);
}

class Margins : public ::testing::TestWithParam<Window> {
 protected:
  // The margin pixels that show the bare background or a bar, as logical "x,y" of the first few.
  std::vector<std::string> unfilledMarginPixels(HeadlessGame& game) {
    const Window w = GetParam();
    raster::Surface s(w.width, w.height);
    platform::renderFrame(game.root(), s.cr(), w.width, w.height);
    const engine::Letterbox box = engine::fitLetterbox(w.width, w.height);
    const int left = static_cast<int>(box.offsetX), top = static_cast<int>(box.offsetY);
    const int right = left + static_cast<int>(engine::kScreenWidth);
    const int bottom = top + static_cast<int>(engine::kScreenHeight);
    std::vector<std::string> found;
    for (int x = 0; x < w.width && found.size() < 5; x += 4) {
      for (int y = 0; y < w.height; y += 10) {
        if (x >= left && x < right && y >= top && y < bottom) continue;
        const raster::Rgb c = s.at(x, y);
        if (same(c, kBar) || same(c, kBareBackground)) {
          found.push_back(std::to_string(x - left) + "," + std::to_string(y - top));
          break;
        }
      }
    }
    return found;
  }

  void expectFilled(HeadlessGame& game, const std::string& where) {
    const std::vector<std::string> gaps = unfilledMarginPixels(game);
    EXPECT_TRUE(gaps.empty()) << where << ": unfilled at logical " << ::testing::PrintToString(gaps);
    expectNoHiddenVeil(game, where);
  }

  // A panel or card waiting off the screen draws nothing into the widest or tallest margins.
  void expectNoHiddenVeil(HeadlessGame& game, const std::string& where) {
    const engine::Rect shown =
        engine::Rect::of(-engine::kSideMargin, -engine::kTopMargin, engine::kScreenWidth + 2 * engine::kSideMargin,
                         engine::kScreenHeight + 2 * engine::kTopMargin);
    const engine::Rect screen = engine::Rect::of(0, 0, engine::kScreenWidth, engine::kScreenHeight);
    for (const auto& child : game.root().children()) {
      if (!child->visible) continue;
      // Only what stands wholly off the screen is waiting there.
      if (engine::screenBounds(*child).overlaps(screen)) continue;
      const engine::Rect drawn = engine::drawnBounds(*child, engine::localTransform(*child));
      EXPECT_FALSE(drawn.overlaps(shown)) << where << ": " << child->name << " draws into the margins from off screen";
    }
  }

  void expectFilledAtEveryAimCorner(HeadlessGame& game, const std::string& where) {
    for (const double x : {-5000.0, 5000.0}) {
      for (const double y : {-5000.0, 5000.0}) {
        aimAt(game, x, y);
        expectFilled(game, where + " aim " + std::to_string(static_cast<int>(centreOf(game, "mcPlayer").x)) + "," +
                               std::to_string(static_cast<int>(centreOf(game, "mcPlayer").y)));
      }
    }
  }
};

TEST_P(Margins, MenusAndPanelsFillThem) {
  HeadlessGame game;
  game.tick(30);
  expectFilled(game, "intro");
  tap(game, "play1");
  unlocked(game);
  game.tick(20);
  expectFilled(game, "main menu");
  tap(game, "opti1");
  expectFilled(game, "options");
  tap(game, "menu99/close1");
  tap(game, "profile1a");
  game.tick(30);
  expectFilled(game, "profile");
  tap(game, "profile1b");
  game.tick(30);
  tap(game, "stage1");
  expectFilled(game, "ranges");
  for (int category = 1; category <= 4; ++category) {
    tap(game, "kateg" + std::to_string(category));
    game.tick(20);
    expectFilled(game, "stage select " + std::to_string(category));
    if (category == 1) {
      tap(game, "info1");
      game.tick(30);
      expectFilled(game, "info panel");
      tap(game, "info1a");
      game.tick(30);
    }
    tap(game, "back1a");
  }
  tap(game, "menu1a");
  tap(game, "bonus1");
  game.tick(20);
  expectFilled(game, "bonus range");
}

TEST_P(Margins, EveryRangeFillsThemAtEveryCornerOfItsAim) {
  for (int category = 1; category <= 4; ++category) {
    SCOPED_TRACE("category " + std::to_string(category));
    HeadlessGame game;
    tap(game, "play1");
    unlocked(game);
    tap(game, "stage1");
    tap(game, "kateg" + std::to_string(category));
    tap(game, "start1");
    tap(game, "headbanner1/timestart2");
    expectFilled(game, "start banner");
    tap(game, "timebanner1/timestart1");
    expectFilledAtEveryAimCorner(game, "stage 1");
  }
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE("bonus stage " + std::to_string(stage));
    HeadlessGame game;
    tap(game, "play1");
    unlocked(game);
    // The main menu places its locks as it opens.
    tap(game, "stage1");
    tap(game, "menu1a");
    tap(game, "bonus1");
    tap(game, "start" + std::to_string(stage));
    expectFilled(game, "start banner");
    if (engine::findPath(game.root(), "timebanner1/timestart1")) tap(game, "timebanner1/timestart1");
    expectFilledAtEveryAimCorner(game, "play");
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Margins, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& testCase) {
                           return std::string(testCase.param.name);
                         });

// Where a wide or tall window shows the options veil and the fire button's surroundings, a touch
// lands off the logical screen: it opens, closes and fires nothing.
TEST(MarginTouches, ReachNothing) {
  HeadlessGame game;
  tap(game, "play1");
  unlocked(game);
  tap(game, "opti1");
  for (const engine::Vec2 p :
       {engine::Vec2{-100, 375}, engine::Vec2{1434, 375}, engine::Vec2{667, -60}, engine::Vec2{667, 810}}) {
    EXPECT_EQ(engine::inputTarget(game.root(), p), nullptr) << "the veil's bleed takes no hit";
    game.tapAt(p.x, p.y);
    game.tick(3);
    EXPECT_EQ(engine::findPath(game.root(), "menu99")->x, 667) << "the options stay open";
  }
  tap(game, "menu99/close1");
  tap(game, "stage1");
  tap(game, "kateg1");
  tap(game, "start1");
  tap(game, "headbanner1/timestart2");
  tap(game, "timebanner1/timestart1");
  const engine::Vec2 fire = centreOf(game, "Fbtn_mc/F_btn1");
  game.sound().takeStarted();
  game.tapAt(engine::kScreenWidth + 100, fire.y);
  game.tapAt(-100, fire.y);
  game.tapAt(fire.x, engine::kScreenHeight + 60);
  game.tick(5);
  EXPECT_TRUE(game.sound().takeStarted().empty()) << "no shot, no click";
  EXPECT_EQ(game.game().state().holes.size(), 0u);
}

}  // namespace
