#include "game/stage_fixture.h"

namespace {

using testing_support::StageFixture;

class ShotViewTest : public StageFixture {
 protected:
  void expectCurrentNodes() {
    const game::ShotView& shot = game().shot();
    EXPECT_EQ(shot.probe, find("Bullet"));
    EXPECT_EQ(shot.scene, find("mc_scene"));
    EXPECT_EQ(shot.target, find("mc_scene/mc_in/t1"));
  }
};

// Entering a screen within the same tick must not leave the view on the old screen's nodes.
TEST_F(ShotViewTest, FollowsTheScreenWithinATick) {
  playStage(1, 1);
  headless.tick();
  expectCurrentNodes();
  game().moveTo("kateg1");
  EXPECT_EQ(game().shot().probe, nullptr);
  game().moveTo("lev1");
  expectCurrentNodes();
  game().moveTo("lev1e");
  expectCurrentNodes();
  EXPECT_EQ(game().shot().target, nullptr);
}

}  // namespace
