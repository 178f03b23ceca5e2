/*
 * Checks ring scoring and hit statistics on the small scene that the fixture builds by hand. A
 * test registers a handler by name, moves the scene so that a chosen point lies under the
 * crosshair, puts the probe there and runs a tick. What it then reads from the game state or the
 * save is the work of that tick.
 */
#include "game/save/stored_values.h"
#include "game/scene_fixture.h"

#include <cmath>
#include <string>

namespace {

using testing_support::disc;
using testing_support::SceneFixture;

class ZoneScoring : public SceneFixture {
 protected:
  // Clears the score before the tick, so the result is what this one shot earned. The aim and the
  // probe must both be in place before the tick, as the scorer reads them there.
  unsigned scoreAt(const char* scorer, double sceneX, double sceneY) {
    use(scorer);
    state().stageScore = 0;
    aimAt(sceneX, sceneY);
    fireProbe();
    headless.tick();
    return state().stageScore;
  }
  // A field without a number gives -1, which keeps a counter never written apart from one that
  // stands at 0.
  double stat(const char* field) { return game::numberOf(game().save().field("levelSt1", field)).value_or(-1); }
};

struct RingCase {
  const char* scorer;
  double dx, dy;  // from the target's centre
  unsigned points;
};

class RingPoints : public ZoneScoring, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingPoints, ScoreTheFirstRingOfTheOrderUnderTheProbe) {
  const RingCase& c = GetParam();
  EXPECT_EQ(scoreAt(c.scorer, kTargetX + c.dx, kTargetY + c.dy), c.points);
}

// At 15 from the centre the point lies between radii 10 and 20, in bod9, and scores 9. The gold
// mark sits 60 to the right, so 66 falls in its ring from 4 to 8. metaBod2 gives nothing for the
// plain bull.
INSTANTIATE_TEST_SUITE_P(
    Rings, RingPoints,
    ::testing::Values(RingCase{"metaBod1", 0, 0, 10}, RingCase{"metaBod1", 15, 0, 9}, RingCase{"metaBod1", 0, 25, 8},
                      RingCase{"metaBod1", -35, 0, 7}, RingCase{"metaBod1", 0, -80, 0},
                      RingCase{"metaBod1", SceneFixture::kGoldDx, 0, 10},
                      RingCase{"metaBod1", SceneFixture::kGoldDx + 6, 0, 9}, RingCase{"metaBod2", 0, 0, 0},
                      RingCase{"metaBod2", SceneFixture::kGoldDx, 0, 10},
                      RingCase{"metaBod2", SceneFixture::kGoldDx, 6, 9}),
    [](const auto& testCase) {
      // Test names cannot hold a minus sign, so -35 becomes "Minus35".
      const auto offset = [](double d) {
        return (d < 0 ? "Minus" : "") + std::to_string(static_cast<int>(std::abs(d)));
      };
      return std::string(testCase.param.scorer) + "Off" + offset(testCase.param.dx) + "x" + offset(testCase.param.dy);
    });

TEST_F(ZoneScoring, OverlappingRingsScoreTheEarlierOne) {
  engine::Node& target = object("mc_scene/mc_in/t1");
  target.removeChild(target.child("bod8"));
  target.addChildAt(disc("bod8", 0, 0, 30), 1);  // now covers bod9 and bod10 as well
  EXPECT_EQ(scoreAt("metaBod1", kTargetX + 15, kTargetY), 8u);
}

TEST_F(ZoneScoring, AMissingRingStopsTheOrder) {
  engine::Node& target = object("mc_scene/mc_in/t1");
  target.removeChild(target.child("bod8"));
  // The bull is still under the probe, but the search ends at the absent bod8 before it gets
  // there.
  EXPECT_EQ(scoreAt("metaBod1", kTargetX, kTargetY), 0u);
}

TEST_F(ZoneScoring, StatisticsCountHitsMissesAndNothingBesideTheScene) {
  use("stats1a");
  auto shoot = [&](double x, double y) {
    aimAt(x, y);
    fireProbe();
    headless.tick();
    object("Bullet").x = 3970;  // as the resolver would park it
  };
  shoot(kTargetX, kTargetY);
  EXPECT_EQ(stat("SF1"), 1);
  EXPECT_EQ(stat("SM1"), 0);
  shoot(kTargetX + SceneFixture::kGoldDx, kTargetY);  // stat2
  EXPECT_EQ(stat("SF1"), 2);
  shoot(300, 300);
  EXPECT_EQ(stat("SM1"), 1);
  // The last aim put the scene's left edge at 367, so -300 is well outside it. Five ticks there
  // must count neither a hit nor a miss.
  object("Bullet").x = -300;  // beside the scene's drawn pixels, left standing
  headless.tick(5);
  EXPECT_EQ(stat("SF1"), 2);
  EXPECT_EQ(stat("SM1"), 1);
  const auto stored = std::get<engine::Record>(headless.store().read("levelSt1"));
  EXPECT_EQ(std::get<double>(stored.at("SF1")), 2);
}

}  // namespace
