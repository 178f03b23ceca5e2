/*
 * Places a probe on the target, on the scene or beside both and checks what the hit handlers do in
 * that tick: park the probe, leave holes, kick the aim and start a size pulse on the scene. Random
 * kicks are fixed by queuing values before the shot, x first and then y, so the new aim can be
 * computed exactly. Later ticks show the pulse settling at the scene's rest size.
 */
#include <cmath>

#include "engine/bounds.h"
#include "game/scene_fixture.h"

namespace {

using ::testing::ElementsAre;
using testing_support::SceneFixture;

class ImpactResolver : public SceneFixture {
 protected:
  void shootAt(double sceneX, double sceneY) {
    aimAt(sceneX, sceneY);
    fireProbe();
    headless.tick();
  }
  engine::Node& scene() { return object("mc_scene"); }
};

TEST_F(ImpactResolver, ATargetHitParksLeavesTwoHolesKicksAndPulses) {
  use("moveBulletBullet");
  headless.random().queue(0.5);   // x kick: ceil(1) + 6
  headless.random().queue(0.01);  // y kick: ceil(1) + 30
  shootAt(kTargetX, kTargetY);
  // The aim is the scene point minus the crosshair's place on screen. It is worked out here
  // because the kick has already moved mcPlayer, while the holes belong to the aim before the
  // kick.
  const double aimBeforeX = kTargetX - 667, aimBeforeY = kTargetY - 506;
  EXPECT_EQ(object("Bullet").x, 3970);
  EXPECT_EQ(object("Bullet").y, 3552);
  EXPECT_EQ(state().holes.size(), 2u);
  engine::Node* sceneHole = scene().children().back().get();
  engine::Node* viewHole = object("mc_scene2").children().back().get();
  for (engine::Node* hole : {sceneHole, viewHole}) {
    EXPECT_EQ(hole->name, "hole");
    EXPECT_NEAR(engine::width(*hole), 12, 1e-9);
    EXPECT_EQ(hole->x, aimBeforeX + 667);
    EXPECT_EQ(hole->y, aimBeforeY + 506);
  }
  EXPECT_EQ(object("mcPlayer").x, aimBeforeX + 7);
  EXPECT_EQ(object("mcPlayer").y, aimBeforeY - 31);
  // The pulse takes its start size in the tick of the hit and has settled 20 ticks later.
  EXPECT_NEAR(engine::width(scene()), 2170, 1e-6);
  EXPECT_NEAR(engine::height(scene()), 1490, 1e-6);
  headless.tick(20);
  EXPECT_NEAR(engine::width(scene()), 2200, 1e-6);
  EXPECT_NEAR(engine::height(scene()), 1462.5, 1e-6);
  EXPECT_THAT(headless.log().takeLines(), ElementsAre("Hit Occurs2"));
}

TEST_F(ImpactResolver, ASceneHitKicksLessAndLeavesNoHole) {
  use("moveBulletBullet");
  headless.random().queue(0.99);  // x: ceil(1.98) + 6 = 8
  headless.random().queue(0.99);  // y: ceil(59.4) + 20 = 80
  shootAt(400, 400);
  EXPECT_TRUE(state().holes.empty());
  EXPECT_EQ(object("Bullet").x, 3970);
  EXPECT_EQ(object("mcPlayer").x, 400 - 667 + 8);
  EXPECT_EQ(object("mcPlayer").y, 400 - 506 - 80);
  EXPECT_THAT(headless.log().takeLines(), ElementsAre("Hit Occurs"));
}

TEST_F(ImpactResolver, AShotBesideTheSceneStaysUnresolvedTickAfterTick) {
  use("moveBulletBullet");
  aimAt(1000, 1000);
  object("Bullet").x = -500;
  object("Bullet").y = -500;
  const double aimX = object("mcPlayer").x;
  headless.tick(5);
  EXPECT_EQ(object("Bullet").x, -500);
  EXPECT_EQ(object("mcPlayer").x, aimX);
  EXPECT_TRUE(headless.log().takeLines().empty());
}

TEST_F(ImpactResolver, TheScopeResolverUsesItsOwnHolesKickAndPulse) {
  object("player2").y = 375;
  use("moveBulletBulletS1");
  headless.random().queue(0.5);  // x: ceil(25) + 10
  headless.random().queue(0.5);  // y: ceil(50) + 30
  aimAt(kTargetX, kTargetY);
  // The scope's crosshair stands at y 375, not at the 506 that aimAt works with, so the aim, the
  // scene and the probe are placed again by hand.
  object("mcPlayer").y = kTargetY - 375;
  object("mc_scene").y = -object("mcPlayer").y;
  object("Bullet").x = 667;
  object("Bullet").y = 375;
  headless.tick();
  ASSERT_EQ(state().holes.size(), 2u);
  engine::Node* hole = scene().children().back().get();
  EXPECT_NEAR(engine::width(*hole), 18, 1e-9);
  EXPECT_EQ(hole->y, kTargetY - 375 + 375);
  EXPECT_EQ(object("mcPlayer").x, kTargetX - 667 + 35);
  EXPECT_NEAR(engine::width(scene()), 4500, 1e-6);
  headless.tick(20);
  EXPECT_NEAR(engine::width(scene()), 3872, 1e-6);
  EXPECT_NEAR(engine::height(scene()), 2592, 1e-6);
}

TEST_F(ImpactResolver, ASecondPulseRestartsAndSettlesAfterItsOwnDuration) {
  use("moveBulletBullet");
  shootAt(400, 400);
  headless.tick(11);  // about 0.2 s
  shootAt(400, 400);
  EXPECT_NEAR(engine::width(scene()), 2170, 1e-6);
  // After these 15 ticks, 27 have passed since the first shot, enough for its pulse to have
  // settled. A width still off 2200 shows that the second shot began a full new duration.
  headless.tick(15);
  EXPECT_GT(std::abs(engine::width(scene()) - 2200), 1e-3);
  headless.tick(4);
  EXPECT_NEAR(engine::width(scene()), 2200, 1e-6);
}

}  // namespace
