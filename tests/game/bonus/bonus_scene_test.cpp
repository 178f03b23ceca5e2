/*
 * Checks the geometry of the four bonus stages without firing a shot. Apart from the last test,
 * each one takes a row of a table, enters that row's stage from the range screen, then poses
 * targets on chosen frames and moves the scene by hand to ask what lies under the crosshair, the
 * rifle or the top bar. The stage has to be entered first, since target paths are looked up on the
 * current screen. Stage 2 is treated apart throughout, because its two bottles can only be hit in
 * flight.
 */
#include <algorithm>
#include <cmath>

#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "game/aim/aim_bounds.h"
#include "game/bonus/bonus_fixture.h"

namespace {

using testing_support::BonusFixture;

// What one stage is measured against: the scene's content size at rest, the box the aim may move
// in, and the screen point where the crosshair stands.
struct SceneCase {
  int stage;
  double width, height;
  game::AimBounds bounds;
  engine::Vec2 crosshair;
};

const SceneCase kScenes[] = {
    {1, 3211.75, 2150, game::kFollowKeepB1, {667, 506}},
    {2, 3374.75, 2150, game::kFollowKeepB1, {667, 506}},
    {3, 2200, 1462.5, game::kFollowKeep, {667, 506}},
    {4, 3872, 2592, game::kFollowKeep2, {667, 375}},
};

class BonusScene : public BonusFixture, public ::testing::WithParamInterface<SceneCase> {
 protected:
  // The origin is checked along with the size, so content that sticks out to the left or above
  // fails even if the total width and height happen to match.
  void expectRestingSize() {
    const engine::Rect r = engine::contentBounds(object("mc_scene"));
    EXPECT_DOUBLE_EQ(r.x, 0);
    EXPECT_DOUBLE_EQ(r.y, 0);
    EXPECT_DOUBLE_EQ(r.width, GetParam().width);
    EXPECT_DOUBLE_EQ(r.height, GetParam().height);
  }

  // Whether some aim point within the stage's bounds puts the crosshair on the node.
  bool reachable(const std::string& path) {
    // The scene is placed at minus the aim point, as the follow does in play, so aim (300, 200)
    // puts it at (-300, -200). The grid steps by 10, so a hittable area narrower than that could
    // slip between samples. The scene stays at the last point tried, so callers can't count on its
    // position afterwards.
    const SceneCase& c = GetParam();
    for (double x = c.bounds.minX; x <= c.bounds.maxX; x += 10) {
      for (double y = c.bounds.minY; y <= c.bounds.maxY; y += 10) {
        object("mc_scene").x = -x;
        object("mc_scene").y = -y;
        if (engine::pointTest(object(path), c.crosshair)) return true;
      }
    }
    return false;
  }

  std::vector<std::string> counted() {
    // targetsOf has no branch for stage 2 and would answer with t1 to t7, so the tossed bottles
    // are named here.
    if (GetParam().stage == 2) return {"mc_scene/in1/b1", "mc_scene/in1/b2"};
    return targetsOf(GetParam().stage);
  }
};

TEST_P(BonusScene, KeepsItsRestingSizeThroughEveryFrameOfItsTargets) {
  enterStage(GetParam().stage);
  expectRestingSize();
  for (const std::string& target : counted()) {
    engine::Clip* c = engine::asClip(&object(target));
    // A target that is not a clip has no frames to step through.
    if (!c) continue;
    for (int frame = 1; frame <= c->totalFrames(); ++frame) {
      // Each clip is left on its last frame when the next one starts, so later targets are
      // measured with the earlier ones already spent.
      c->gotoAndStop(frame);
      SCOPED_TRACE(target + " frame " + std::to_string(frame));
      expectRestingSize();
    }
  }
}

TEST_P(BonusScene, PutsEveryCountedTargetInReachAndNoneOnceSpent) {
  enterStage(GetParam().stage);
  const auto targets = counted();
  for (const std::string& target : targets) {
    engine::Node& t = object(target);
    engine::Clip* c = engine::asClip(&t);
    if (GetParam().stage == 2) {
      // Frame 10 is the top of the toss and frame 1 the rest, the only two poses checked for a
      // bottle.
      c->gotoAndStop(10);
      EXPECT_TRUE(reachable(target)) << target << " at the top of its arc";
      c->gotoAndStop(1);
      EXPECT_FALSE(reachable(target)) << target << " at rest";
      continue;
    }
    EXPECT_TRUE(reachable(target)) << target;
    if (c) {
      // A clip's last frame is its spent pose, which must lie outside everything the aim box can
      // reach.
      c->gotoAndStop(c->totalFrames());
    } else {
      t.y = -500;  // where the table stage's resolver sends a hit bottle
    }
    EXPECT_FALSE(reachable(target)) << target << " once spent";
  }
  // By now every target has been spent or put back to rest, and even those sent to y -500 must not
  // stretch the scene.
  expectRestingSize();
}

// Whichever target the crosshair stands on, no other shows under the rifle, but where the fire
// button covers both (the stock rests under the button, the barrel behind it).
TEST_P(BonusScene, TheRifleHidesNoTargetWhileAnotherIsAimedAt) {
  const SceneCase& c = GetParam();
  if (c.stage == 4) GTEST_SKIP() << "the scope stage's rifle leans out beside the scope";
  enterStage(c.stage);
  const auto targets = counted();
  // On stage 2 the container is itself a clip that moves the bottles, so the check is repeated on
  // each of its frames. The other stages need a single pass.
  engine::Clip* mover = c.stage == 2 ? engine::asClip(find("mc_scene/in1")) : nullptr;
  for (int frame = 1; frame <= (mover ? mover->totalFrames() : 1); ++frame) {
    if (mover) mover->gotoAndStop(frame);
    for (const std::string& aimed : targets) {
      const engine::Vec2 centre = engine::screenBounds(object(drawnPart(aimed))).centre();
      engine::Node& scene = object("mc_scene");
      // Shifts the scene by the target's distance from the crosshair: a centre at x 900 with the
      // crosshair at 667 moves it 233 to the left. The aim box is not applied here.
      scene.x -= centre.x - c.crosshair.x;
      scene.y -= centre.y - c.crosshair.y;
      for (const std::string& other : targets) {
        if (other == aimed) continue;
        const engine::Rect b = engine::screenBounds(object(drawnPart(other)));
        // Only the part inside the 1334 by 750 view is sampled, every 4 units. A target wholly off
        // screen gives an empty loop and passes.
        for (double x = std::max(b.x, 0.0); x <= std::min(b.right(), 1334.0); x += 4) {
          for (double y = std::max(b.y, 0.0); y <= std::min(b.bottom(), 750.0); y += 4) {
            const bool hidden =
                engine::pointTest(object("gun1/rifle"), {x, y}) && !engine::pointTest(object("Fbtn_mc"), {x, y});
            ASSERT_FALSE(hidden) << other << " under the rifle at " << x << "," << y << " while " << aimed
                                 << " is aimed at (frame " << frame << ")";
          }
        }
      }
    }
  }
}

// The view a stage opens on shows its first target whole, where the crosshair can be brought to
// it at a glance (through the scope, on the long shot), and no target stands under the top
// bar's plates. The toss stage's bottles are looked at over their whole flight.
TEST_P(BonusScene, OpensOnItsFirstTargetWithNoneUnderTheTopBar) {
  const SceneCase& c = GetParam();
  enterStage(c.stage);
  headless.tick();
  const auto targets = counted();
  std::vector<engine::Rect> plates;
  for (const char* name : {"menu1", "timer1", "brojac1", "brojac2", "brojac3", "hits_plate"}) {
    // Not every stage has all of these plates, so a missing name is passed over; the count below
    // keeps the overlap check from passing with hardly any plates found.
    if (engine::Node* plate = find(name)) plates.push_back(engine::screenBounds(*plate));
  }
  ASSERT_GE(plates.size(), 3u);
  const auto inView = [&c](const engine::Rect& b) {
    if (c.stage == 4) {
      // The target counts as a circle around its box, using half the diagonal. A 60 by 80 box has
      // a reach of 50, so its centre must be less than 280 from the crosshair.
      const double reach = std::hypot(b.width, b.height) / 2;
      return std::hypot(b.centre().x - c.crosshair.x, b.centre().y - c.crosshair.y) + reach < 330;
    }
    return b.x >= 0 && b.right() <= 1334 && b.y >= 0 && b.bottom() <= 750;
  };
  engine::Clip* first = engine::asClip(&object(targets.front()));
  // The first bottle is posed at the top of its arc, as at rest it is out of reach.
  if (c.stage == 2) first->gotoAndStop(10);
  EXPECT_TRUE(inView(engine::screenBounds(object(drawnPart(targets.front()))))) << targets.front();
  for (const std::string& target : targets) {
    engine::Clip* clip = engine::asClip(&object(target));
    const int frames = c.stage == 2 ? clip->totalFrames() : 1;
    for (int frame = 1; frame <= frames; ++frame) {
      if (c.stage == 2) clip->gotoAndStop(frame);
      const engine::Rect b = engine::screenBounds(object(drawnPart(target)));
      // Through the scope only what stands in its glass is seen at all.
      if (c.stage == 4 && !inView(b)) continue;
      for (const engine::Rect& plate : plates) {
        EXPECT_FALSE(b.overlaps(plate)) << target << " under the top bar, frame " << frame;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, BonusScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& testCase) {
                           return "lev" + std::to_string(testCase.param.stage) + "e";
                         });

class LongShot : public BonusFixture {};

TEST_F(LongShot, SeesItsSceneThroughTheScopeAlone) {
  enterStage(4);
  // The mask limits the scene to the shape of player2, which must therefore sit on the crosshair
  // point that the table gives for stage 4.
  EXPECT_EQ(object("mc_scene").mask(), find("player2"));
  EXPECT_EQ(object("player2").x, 667);
  EXPECT_EQ(object("player2").y, 375);
  ASSERT_NE(find("scope_reticle"), nullptr);
}

}  // namespace
