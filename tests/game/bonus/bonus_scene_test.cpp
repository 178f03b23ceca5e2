#include "engine/bounds.h"
#include "game/aim/aim_bounds.h"
#include "game/bonus/bonus_fixture.h"

namespace {

using testing_support::BonusFixture;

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
  void expectRestingSize() {
    const engine::Rect r = engine::contentBounds(object("mc_scene"));
    EXPECT_DOUBLE_EQ(r.x, 0);
    EXPECT_DOUBLE_EQ(r.y, 0);
    EXPECT_DOUBLE_EQ(r.width, GetParam().width);
    EXPECT_DOUBLE_EQ(r.height, GetParam().height);
  }

  // Whether some aim point within the stage's bounds puts the crosshair on the node.
  bool reachable(const std::string& path) {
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
    if (GetParam().stage == 2) return {"mc_scene/in1/b1", "mc_scene/in1/b2"};
    return targetsOf(GetParam().stage);
  }
};

TEST_P(BonusScene, KeepsItsRestingSizeThroughEveryFrameOfItsTargets) {
  enterStage(GetParam().stage);
  expectRestingSize();
  for (const std::string& target : counted()) {
    engine::Clip* c = engine::asClip(&object(target));
    if (!c) continue;
    for (int frame = 1; frame <= c->totalFrames(); ++frame) {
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
      c->gotoAndStop(10);
      EXPECT_TRUE(reachable(target)) << target << " at the top of its arc";
      c->gotoAndStop(1);
      EXPECT_FALSE(reachable(target)) << target << " at rest";
      continue;
    }
    EXPECT_TRUE(reachable(target)) << target;
    if (c) {
      c->gotoAndStop(c->totalFrames());
    } else {
      t.y = -500;  // where the table stage's resolver sends a hit bottle
    }
    EXPECT_FALSE(reachable(target)) << target << " once spent";
  }
  expectRestingSize();
}

INSTANTIATE_TEST_SUITE_P(Stages, BonusScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return "lev" + std::to_string(info.param.stage) + "e"; });

class LongShot : public BonusFixture {};

TEST_F(LongShot, SeesItsSceneThroughTheScopeAlone) {
  enterStage(4);
  EXPECT_EQ(object("mc_scene").mask(), find("player2"));
  EXPECT_EQ(object("player2").x, 667);
  EXPECT_EQ(object("player2").y, 375);
  ASSERT_NE(find("scope_reticle"), nullptr);
}

}  // namespace
