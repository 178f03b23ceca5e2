/*
 * Taps the options panel's buttons and follows a setting from the button to the working state, the
 * saved record and play itself. Setup leaves the panel open on the main menu, so a test that needs
 * a stage closes it first. Saved values change at the tap, whereas the lights and the sound volume
 * are checked after a tick.
 */
#include "game/stage_fixture.h"

namespace {

using testing_support::StageFixture;

class OptionsPanel : public StageFixture {
 protected:
  void SetUp() override {
    reachMainMenu();
    tap("opti1");
  }
  // Reads the back end's store and throws if the field is absent. The result keeps its type, so
  // the text "50" and the number 50 compare as different.
  engine::FieldValue option(const char* field) {
    return std::get<engine::Record>(headless.store().read("levelO1")).at(field);
  }
};

TEST_F(OptionsPanel, AFreshStoreLightsSoundOnAndVibrationOff) {
  headless.tick();
  EXPECT_EQ(object("menu99/strelica1").y, 89);
  EXPECT_EQ(object("menu99/sndON").alpha, 1);
  EXPECT_EQ(object("menu99/sndOFF").alpha, 0.3);
  EXPECT_EQ(object("menu99/vibON").alpha, 0.3);
  EXPECT_EQ(object("menu99/vibOFF").alpha, 1);
  EXPECT_EQ(option("sensNum"), engine::FieldValue(std::string("50")));
}

TEST_F(OptionsPanel, FourStepsUpReachNinetyAndThenTheButtonIgnoresTaps) {
  // A step up adds 10 to the travel and takes 1 from the divisors: 50 and 6 become 60 and 5, and
  // after four steps 90 and 2.
  const std::pair<int, int> steps[] = {{60, 5}, {70, 4}, {80, 3}, {90, 2}};
  for (const auto& [radius, divisor] : steps) {
    tap("menu99/sensUP");
    headless.tick();
    EXPECT_EQ(state().knobTravel, radius);
    EXPECT_EQ(state().aimDivisorX, divisor);
    EXPECT_EQ(state().aimDivisorY, divisor);
  }
  EXPECT_EQ(text("menu99/sensText"), "90");
  EXPECT_EQ(object("menu99/strelica1").y, 16);
  EXPECT_FALSE(object("menu99/sensUP").mouseEnabled);
  tap("menu99/sensUP");
  EXPECT_EQ(state().knobTravel, 90);
  EXPECT_EQ(option("sensNum"), engine::FieldValue(90.0));
  EXPECT_EQ(option("speedXNum"), engine::FieldValue(2.0));
  // The switches keep the text form of their defaults until their own buttons are used.
  EXPECT_EQ(option("sound1"), engine::FieldValue(std::string("1")));
  EXPECT_EQ(option("vibra1"), engine::FieldValue(std::string("0")));
}

TEST_F(OptionsPanel, DownFromTwentyStopsAtTen) {
  // Three taps go 50, 40, 30, 20; the fourth reaches 10, where the divisor has grown from 6 to 10.
  tap("menu99/sensDOWN");
  tap("menu99/sensDOWN");
  tap("menu99/sensDOWN");
  headless.tick();
  EXPECT_EQ(state().knobTravel, 20);
  tap("menu99/sensDOWN");
  headless.tick();
  EXPECT_EQ(state().knobTravel, 10);
  EXPECT_EQ(state().aimDivisorX, 10);
  EXPECT_FALSE(object("menu99/sensDOWN").mouseEnabled);
  tap("menu99/sensDOWN");
  EXPECT_EQ(state().knobTravel, 10);
}

TEST_F(OptionsPanel, SwitchesStoreNumbersAndTakeEffectFromTheNextTick) {
  tap("menu99/sndOFF");
  EXPECT_EQ(option("sound1"), engine::FieldValue(0.0));
  EXPECT_EQ(option("vibra1"), engine::FieldValue(std::string("0")));
  // The switch is saved already, but the volume follows in the next tick.
  EXPECT_EQ(headless.sound().volume(), 1);
  headless.tick();
  EXPECT_EQ(headless.sound().volume(), 0);
  EXPECT_EQ(object("menu99/sndON").alpha, 0.3);
  tap("menu99/vibON");
  // The stored number is the length in milliseconds that a shot vibrates for.
  EXPECT_EQ(option("vibra1"), engine::FieldValue(50.0));
  headless.restart();
  reachMainMenu();
  headless.tick();
  EXPECT_EQ(headless.sound().volume(), 0);
  EXPECT_EQ(object("menu99/vibON").alpha, 1);
}

TEST_F(OptionsPanel, VibrationOnMakesEveryShotVibrateFiftyMilliseconds) {
  tap("menu99/vibON");
  tap("menu99/close1");
  unlockEverything();
  reachStageSelect(1);
  tap("start1");
  headless.vibration()->takeLengths();
  fire();
  fire();
  EXPECT_EQ(headless.vibration()->takeLengths(), (std::vector<int>{50, 50}));
}

TEST_F(OptionsPanel, TheSensitivityChangesTheAimSpeedAtOnce) {
  tap("menu99/sensUP");
  tap("menu99/close1");
  reachStageSelect(1);
  tap("start1");
  const engine::Vec2 j{state()._startX, state()._startY};
  headless.down(1, j.x, j.y);
  // The finger moves 200 but the knob stops at its travel of 60, so one tick moves the aim by 60 /
  // 5 = 12 instead of 200 / 5 = 40.
  headless.move(1, j.x + 200, j.y);
  const double x = object("mcPlayer").x;
  headless.tick();
  EXPECT_NEAR(object("mcPlayer").x - x, 60.0 / 5.0, 1e-9);
}

// A hand-edited save can put the steps at the 32-bit limit; they wrap there as the working
// variables do, without signed overflow.
TEST_F(OptionsPanel, StepsAtTheThirtyTwoBitLimitWrap) {
  game().save().replace("levelO1", {{"sensNum", 30.0}, {"speedXNum", 2147483647.0}, {"speedYNum", -2147483648.0}});
  // The detour is needed because reachMainMenu() does nothing when already there, and entering the
  // menu is what picks up the replaced record.
  game().moveTo("lmenu");
  reachMainMenu();
  tap("opti1");
  tap("menu99/sensDOWN");
  EXPECT_EQ(state().knobTravel, 20);
  // Written as a subtraction because 2147483648 does not fit an int literal. Down adds 1, so X
  // wraps from the maximum to the minimum while Y moves up to -2147483647.
  EXPECT_EQ(state().aimDivisorX, -2147483647 - 1);
  EXPECT_EQ(state().aimDivisorY, -2147483647);
  tap("menu99/sensUP");
  EXPECT_EQ(state().aimDivisorX, 2147483647);
}

}  // namespace
