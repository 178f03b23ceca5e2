#include "engine/bounds.h"
#include "engine/transform.h"
#include "game/scene_fixture.h"

namespace {

using ::testing::ElementsAre;
using testing_support::disc;
using testing_support::SceneFixture;

// Bonus targets are clips in a container of the scene; the counters are clips on the root.
class BonusResolver : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    for (const char* counter : {"brojac2", "brojac3"}) {
      // An end counter stops on each frame, so every step moves it by one.
      auto clip = engine::makeClip(counter, 10);
      for (int frame = 1; frame <= 10; ++frame) clip->setFrameScript(frame, [](engine::Clip& c) { c.stop(); });
      engine::attach(headless.root(), clip);
    }
  }

  engine::Clip& addTarget(const char* container, const char* name, double sceneX, double sceneY, double r = 20) {
    engine::Node* parent = find(std::string("mc_scene/") + container);
    if (!parent) {
      auto c = engine::makeSprite(container);
      parent = &object("mc_scene").addChild(c);
    }
    auto target = engine::makeClip(name, 12);
    target->setFrameScript(1, [](engine::Clip& c) { c.stop(); });
    target->x = sceneX;
    target->y = sceneY - parent->y;
    target->addChild(disc("body", 0, 0, r));
    engine::attach(*parent, target);
    return *target;
  }

  void shootAt(double sceneX, double sceneY) {
    aimAt(sceneX, sceneY);
    fireProbe();
    headless.tick();
  }
  engine::Clip& clip(const char* path) { return *engine::asClip(&object(path)); }
};

TEST_F(BonusResolver, FirstStageKnocksTheFirstTargetInOrderAndStepsItsCounter) {
  for (const char* name : {"t1", "t2", "t3", "t4", "t5", "t6", "b1", "b2", "b3"}) {
    addTarget("in1", name, 300 + 100 * (name[1] - '0') + (name[0] == 'b' ? 900 : 0), 600);
  }
  // t2 is overlapped by a later target; only t2 reacts.
  object("mc_scene/in1/b1").x = 500;
  use("moveBulletBulletB1");
  shootAt(500, 600);
  EXPECT_TRUE(clip("mc_scene/in1/t2").isPlaying());
  EXPECT_FALSE(clip("mc_scene/in1/b1").isPlaying());
  EXPECT_TRUE(clip("brojac2").isPlaying());
  EXPECT_EQ(object("Bullet").x, 3970);
  EXPECT_TRUE(state().holes.empty());
  EXPECT_NEAR(engine::width(object("mc_scene")), 3180, 1e-6);
  EXPECT_THAT(headless.log().takeLines(), ElementsAre("Hit Occurs2"));
}

TEST_F(BonusResolver, HitsStageScoresOnePointPerBottleAndKicksMissesAsHard) {
  addTarget("in1", "b1", 500, 600);
  addTarget("in1", "b2", 800, 600);
  use("moveBulletBulletB2");
  headless.sound().takeStarted();
  shootAt(800, 600);
  EXPECT_EQ(state().stageScore, 1u);
  EXPECT_EQ(clip("mc_scene/in1/b2").currentFrame(), 3);
  EXPECT_TRUE(clip("mc_scene/in1/b2").isPlaying());
  EXPECT_THAT(headless.sound().takeStarted(), ElementsAre("Bott1"));

  headless.random().queue(0.01);
  headless.random().queue(0.99);  // y: ceil(99) + 30, the target kick even for a miss
  const double before = 1200 - 506;
  shootAt(1200, 1200);
  EXPECT_EQ(state().stageScore, 1u);
  EXPECT_EQ(object("mcPlayer").y, before - 129);
}

TEST_F(BonusResolver, ThirdStageHidesBTargetsAndHolesATargets) {
  // The targets' own container lies low enough that a target sent to y -500 stays in the scene.
  engine::Node& container = object("mc_scene/mc_in");
  container.removeAllChildren();
  container.y = 600;
  const char* order[] = {"t1b", "t1a", "t2b", "t2a", "t3b", "t3a", "t4b", "t4a", "t5b", "t5a", "t6b", "t6a"};
  for (int i = 0; i < 12; ++i) addTarget("mc_in", order[i], 200 + 120 * i, 1300, 15);
  use("moveBulletBulletB3");
  shootAt(200 + 120 * 2, 1300);  // t2b
  EXPECT_EQ(object("mc_scene/mc_in/t2b").alpha, 0);
  EXPECT_EQ(object("mc_scene/mc_in/t2b").y, -500);
  EXPECT_TRUE(clip("brojac2").isPlaying());
  EXPECT_TRUE(state().holes.empty());
  EXPECT_THAT(headless.log().takeLines(), ElementsAre("Hit Occurs3"));

  headless.tick(20);             // the pulse settles, so scene points sit where they did
  shootAt(200 + 120 * 3, 1300);  // t2a
  ASSERT_EQ(state().holes.size(), 1u);
  EXPECT_NEAR(engine::width(*state().holes.live()[0]), 13, 1e-9);
  EXPECT_TRUE(object("mc_scene2").children().empty());
}

TEST_F(BonusResolver, ScopeStageStepsTheThirdCounterWithTheScopePulse) {
  for (int i = 1; i <= 7; ++i) addTarget("in1", ("t" + std::to_string(i)).c_str(), 300 + 150 * i, 900);
  use("moveBulletBulletB4");
  shootAt(300 + 150 * 7, 900);
  EXPECT_TRUE(clip("mc_scene/in1/t7").isPlaying());
  EXPECT_TRUE(clip("brojac3").isPlaying());
  EXPECT_NEAR(engine::width(object("mc_scene")), 4500, 1e-6);
}

TEST_F(BonusResolver, HitsInConsecutiveTicksEachStepTheEndCounter) {
  for (int i = 1; i <= 7; ++i) addTarget("in1", ("t" + std::to_string(i)).c_str(), 300 + 150 * i, 900);
  use("moveBulletBulletB4");
  shootAt(300 + 150 * 1, 900);
  // The next target stands under the crosshair however the pulse has scaled the scene.
  engine::Node& next = object("mc_scene/in1/t2");
  const engine::Vec2 under = engine::globalToLocal(*next.parent(), {667, 506});
  next.x = under.x;
  next.y = under.y;
  object("mcPlayer").x = -object("mc_scene").x;  // the scene follow leaves the scene where it is
  object("mcPlayer").y = -object("mc_scene").y;
  fireProbe();
  headless.tick();  // the counter is still on its way to its first stop
  headless.tick(3);
  EXPECT_EQ(clip("brojac3").currentFrame(), 3);
  EXPECT_FALSE(clip("brojac3").isPlaying());
}

TEST_F(BonusResolver, AMissingTargetInTheOrderStopsTheTick) {
  addTarget("in1", "t1", 500, 600);  // t2 .. b3 are missing
  use("moveBulletBulletB1");
  shootAt(1500, 1000);  // on the scene, off t1
  EXPECT_EQ(object("Bullet").x, 667);
  EXPECT_TRUE(headless.log().takeLines().empty());
}

}  // namespace
