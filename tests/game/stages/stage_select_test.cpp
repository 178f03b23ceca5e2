/*
 * Drives the stage-select screens through the fixture and reads a stage's state from its node:
 * alpha 1 and a tap that leads on mean open, alpha 0.3 and a tap that stays put mean closed.
 */
#include <string>

#include "game/stage_fixture.h"

namespace {

using testing_support::StageFixture;

class StageSelect : public StageFixture {};

TEST_F(StageSelect, AFreshStoreShowsZerosDimsAndClosesEveryStageButTheFirst) {
  reachStageSelect(1);
  headless.tick();
  for (int stage = 1; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(text("score_txt" + std::to_string(stage)), "0pts");
    for (const char* icon : {"med1", "med2", "med3"}) {
      EXPECT_EQ(object("start" + std::to_string(stage) + "/" + icon).alpha, 0);
    }
    if (stage > 1) {
      EXPECT_EQ(object("start" + std::to_string(stage)).alpha, 0.3);
      EXPECT_TRUE(object("start" + std::to_string(stage)).handlers(engine::EventKind::Click).empty());
    }
  }
  // A closed stage has no click handler, so the tap must leave the game on the same select screen.
  tap("start5");
  EXPECT_EQ(screen(), "kateg1");
}

struct OpenCase {
  int category;
  double bestOfThree;
  bool opensFour;
};

class StageOpening : public StageFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(StageOpening, AStageOpensOnceTheOneBeforeItScoredThirty) {
  const OpenCase& c = GetParam();
  reachMainMenu();
  unlockEverything();
  // Stage 3's best decides stage 4: in category 1 a best of 30 opens it and 29 does not, so the
  // bound itself counts.
  setBest(c.category, 3, c.bestOfThree);
  reachStageSelect(c.category);
  headless.tick();
  EXPECT_EQ(object("start4").alpha, c.opensFour ? 1 : 0.3);
  tap("start4");
  EXPECT_EQ(screen(), c.opensFour ? assets::stageLabel(c.category, 4) : "kateg" + std::to_string(c.category));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StageOpening,
                         ::testing::Values(OpenCase{1, 30, true}, OpenCase{1, 29, false}, OpenCase{2, 30, true},
                                           OpenCase{4, 57, true}),
                         [](const auto& testCase) {
                           // GoogleTest takes only letters, digits and underscores in these names;
                           // std::to_string of the double 30 would give "30.000000", hence the
                           // cast.
                           return "Category" + std::to_string(testCase.param.category) + "Best" +
                                  std::to_string(static_cast<int>(testCase.param.bestOfThree));
                         });

TEST_F(StageSelect, AStoredSilverShowsOnlyTheSilverIcon) {
  reachMainMenu();
  unlockEverything();
  // The medal is stored by name under medal1, yet a silver must light med2.
  game().save().replace("levelMc6", {{"medal1", std::string("silver")}});
  reachStageSelect(3);
  EXPECT_EQ(object("start6/med1").alpha, 0);
  EXPECT_EQ(object("start6/med2").alpha, 1);
  EXPECT_EQ(object("start6/med3").alpha, 0);
}

}  // namespace
