/*
 * Feeds elapsed milliseconds to the fixed-step clock and checks how many steps each pass yields.
 * Time short of a step stays banked in the clock for the next pass, so the tests keep one clock
 * through a whole sequence.
 */
#include "engine/fixed_step_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::FixedStepClock;

struct PassesCase {
  const char* name;
  // Runs in parallel with steps: entry i is the time passed in and the step count expected back.
  std::vector<double> elapsedMs;
  std::vector<int> steps;
};

const double kStep = FixedStepClock::kStepMs;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Ten seconds make 600 steps, so a step is about 16.67 ms. A first pass of 25 takes one step and
// banks 8.33; the next has 33.33 and takes two. The 5000 ms stall would be 300 steps but gives 15,
// and the following pass gives just 1, so the excess is dropped.
const PassesCase kPassesCases[] = {
    {"OneStepExactly", {kStep}, {1}},
    {"ShortPassesAddUp", {8, 8, 1}, {0, 0, 1}},
    {"LeftoverCarriesIntoTheNextPass", {25, 25}, {1, 2}},
    {"TwoStepsInOneLatePass", {2 * kStep + 0.01}, {2}},
    {"AStallIsCappedInsteadOfReplayed", {5000, kStep}, {15, 1}},
    {"BackwardsOrBrokenTimeAddsNothing", {-30, kNaN, kStep}, {0, 0, 1}},
    {"At120HzEveryOtherFrameSteps", {1000.0 / 120, 1000.0 / 120, 1000.0 / 120, 1000.0 / 120}, {0, 1, 0, 1}},
};

class ClockPasses : public testing::TestWithParam<PassesCase> {};

TEST_P(ClockPasses, EachPassTakesTheStepsThatAreDue) {
  const PassesCase& c = GetParam();
  FixedStepClock clock;
  std::vector<int> steps;
  for (double ms : c.elapsedMs) steps.push_back(clock.advance(ms));
  EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Passes, ClockPasses, testing::ValuesIn(kPassesCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class ClockRefreshRates : public testing::TestWithParam<int> {};

TEST_P(ClockRefreshRates, TenSecondsAreSixHundredStepsAtAnyRefreshRate) {
  const int hz = GetParam();
  FixedStepClock clock;
  int steps = 0;
  for (int frame = 0; frame < hz * 10; ++frame) steps += clock.advance(1000.0 / hz);
  // Summing rounded fractions can land just short of the last step, hence the tolerance of one.
  EXPECT_NEAR(steps, 600, 1);
}

INSTANTIATE_TEST_SUITE_P(Passes, ClockRefreshRates, testing::Values(30, 59, 60, 75, 144, 240),
                         [](const auto& testCase) { return std::to_string(testCase.param) + "Hz"; });

TEST(FixedStepClock, AResetDropsBankedTime) {
  FixedStepClock clock;
  EXPECT_EQ(clock.advance(kStep * 0.9), 0);
  EXPECT_NEAR(clock.untilNextStepMs(), kStep * 0.1, 1e-9);
  clock.reset();
  // Without the reset the bank would hold 1.8 steps and this pass would return 1.
  EXPECT_EQ(clock.advance(kStep * 0.9), 0);
  EXPECT_NEAR(clock.untilNextStepMs(), kStep * 0.1, 1e-9);
}

}  // namespace
