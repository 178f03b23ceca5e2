/*
 * Checks how milliseconds become the seven-character time text, first on chosen values at its
 * edges, then on each tenth of a second within an hour, where comparing two texts must give the
 * same answer as comparing the times.
 */
#include "game/save/best_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace {

struct TimeCase {
  std::int32_t ms;
  const char* shown;
};

class BestTimeCode : public ::testing::TestWithParam<TimeCase> {};

TEST_P(BestTimeCode, ShowsMinutesSecondsAndTenths) { EXPECT_EQ(game::toTimeCode(GetParam().ms), GetParam().shown); }

// Tenths are cut, not rounded (9999 gives 00:09.9), and whole hours drop out: 3661200 is 1 h 1 min
// 1.2 s and shows 01:01.2. Negative input reads as zero.
INSTANTIATE_TEST_SUITE_P(Times, BestTimeCode,
                         ::testing::Values(TimeCase{0, "00:00.0"}, TimeCase{100, "00:00.1"}, TimeCase{9999, "00:09.9"},
                                           TimeCase{15000, "00:15.0"}, TimeCase{59900, "00:59.9"},
                                           TimeCase{65400, "01:05.4"}, TimeCase{599900, "09:59.9"},
                                           TimeCase{3599900, "59:59.9"}, TimeCase{3600000, "00:00.0"},
                                           TimeCase{3661200, "01:01.2"},
                                           TimeCase{std::numeric_limits<std::int32_t>::max(), "31:23.6"},
                                           TimeCase{-100, "00:00.0"}),
                         [](const auto& testCase) {
                           return (testCase.param.ms < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(static_cast<long long>(testCase.param.ms))) + "ms";
                         });

TEST(BestTimeCode, TextOrderIsTimeOrderWithinAnHour) {
  std::string previous = game::toTimeCode(0);
  // Stops at 3599900, since 3600000 wraps to 00:00.0 and would sort before its predecessor.
  for (std::int32_t ms = 100; ms < 3600000; ms += 100) {
    const std::string current = game::toTimeCode(ms);
    ASSERT_LT(previous, current) << ms;
    ASSERT_EQ(current.size(), 7u) << ms;
    previous = current;
  }
}

}  // namespace
