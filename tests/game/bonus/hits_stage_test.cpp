#include "game/bonus/bonus_fixture.h"

namespace {

using testing_support::BonusFixture;

// The mover launches b1 on its frame 176 and b2 on 380 and loops over 2..860; a bottle played
// from its last frame rests on its first, so the third launch from frame 1 is b1 on the second
// pass's frame 576. Its frame 2 steps the counter, whose last frame shows the panel a tick on.
constexpr int kTicksToEnd = 859 + 574 + 2;

class HitsStage : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    enterStage(2);
  }

  int frameOf(const std::string& path) { return clip(path).currentFrame(); }

  // Ticks until the bottle stands at the top of its arc, then shoots it there.
  void hitAtTheTop(const std::string& bottle, int& ticks) {
    while (frameOf(bottle) != 10) {
      headless.tick();
      ++ticks;
    }
    const std::uint32_t before = state().stageScore;
    shoot(bottle);
    ++ticks;
    ASSERT_EQ(state().stageScore, before + 1) << bottle;
    ASSERT_EQ(frameOf(bottle), 3);
  }
};

TEST_F(HitsStage, TheThirdTossEndsTheRoundWhateverTheHits) {
  int ticks = 0;
  hitAtTheTop("mc_scene/in1/b1", ticks);
  hitAtTheTop("mc_scene/in1/b1", ticks);
  hitAtTheTop("mc_scene/in1/b2", ticks);
  EXPECT_EQ(frameOf("brojac1"), 3);
  ASSERT_LT(ticks, kTicksToEnd - 1);
  headless.tick(kTicksToEnd - 1 - ticks);
  EXPECT_NE(object("finish1").y, 375);
  EXPECT_EQ(frameOf("brojac1"), 3);
  headless.tick();
  EXPECT_EQ(object("finish1").y, 375);
  EXPECT_EQ(frameOf("brojac1"), 4);
  EXPECT_EQ(text("finish1/finalscore1"), "3");
  EXPECT_EQ(litMedal("finish1"), 2);

  // The mover rests on its first frame: no bottle is tossed any more.
  EXPECT_EQ(frameOf("mc_scene/in1"), 1);
  EXPECT_FALSE(clip("mc_scene/in1").isPlaying());
  headless.tick(900);
  EXPECT_EQ(frameOf("brojac1"), 4);
}

TEST_F(HitsStage, ARoundWithoutHitsEndsOnTheSameTick) {
  headless.tick(kTicksToEnd - 1);
  EXPECT_NE(object("finish1").y, 375);
  headless.tick();
  EXPECT_EQ(object("finish1").y, 375);
  EXPECT_EQ(state().stageScore, 0u);
  EXPECT_EQ(litMedal("finish1"), 0);
}

TEST_F(HitsStage, ARestingBottleIsOutOfReach) {
  for (double x = 50; x <= 1300; x += 25) {
    for (double y = 50; y <= 1350; y += 25) {
      object("mc_scene").x = -x;
      object("mc_scene").y = -y;
      ASSERT_FALSE(engine::pointTest(object("mc_scene/in1/b1"), {667, 506})) << x << "," << y;
      ASSERT_FALSE(engine::pointTest(object("mc_scene/in1/b2"), {667, 506})) << x << "," << y;
    }
  }
}

// A flight lasts 18 frames, under a third of a second: from the view the stage opens on, each
// bottle must be seen for most of them and hang on the crosshair long enough to be hit.
TEST_F(HitsStage, EachTossFliesInViewAndHangsOnTheOpeningCrosshair) {
  headless.tick();
  constexpr int kFirst = 2, kLast = 19;
  for (const char* path : {"mc_scene/in1/b1", "mc_scene/in1/b2"}) {
    engine::Clip& bottle = clip(path);
    int seen = 0, onCrosshair = 0;
    for (int frame = kFirst; frame <= kLast; ++frame) {
      bottle.gotoAndStop(frame);
      const engine::Rect b = engine::screenBounds(object(std::string(path) + "/glass"));
      // Wholly above the wall's top or not, a bottle half in the view is one the player sees.
      if (b.x >= 0 && b.right() <= 1334 && b.y >= 0 && b.centre().y <= 750) ++seen;
      if (engine::pointTest(bottle, {667, 506})) ++onCrosshair;
    }
    EXPECT_GE(seen, 15) << path;
    EXPECT_GE(onCrosshair, 4) << path;
    // A hit replays the flight from its third frame, which is in view as well.
    bottle.gotoAndStop(3);
    EXPECT_LT(engine::screenBounds(object(std::string(path) + "/glass")).y, 750) << path;
  }
}

TEST_F(HitsStage, ClosingTheMenuHereRunsOnlyTheMenuClose) {
  tap("menu1");
  EXPECT_EQ(object("menu99").x, 667);
  EXPECT_EQ(game().find("menu99/close1")->handlers(engine::EventKind::Click).names(),
            std::vector<std::string>{"c1Click"});
  tap("menu99/close1");
  EXPECT_EQ(object("menu99").x, -1200);
}

}  // namespace
