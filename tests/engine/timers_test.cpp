/*
 * Checks how Timers turns elapsed time into handler calls. Time is passed in as plain numbers, so
 * nothing waits on a clock: a timer is created with a period and a handler, started at a given
 * moment, and deliverDue then runs the handler once for each period that has ended by the time
 * given. Further tests cover restarts, handlers that stop or destroy their own timer, and the
 * order between timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timers.h"

namespace engine {
namespace {

struct CatchUpCase {
  const char* name;
  double period;
  std::vector<double> advances;  // real time passed before each delivery
  std::vector<int> totals;       // events delivered so far after each one
};

class TimerCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(TimerCatchUp, DeliversOneEventPerPeriodPassed) {
  const CatchUpCase& c = GetParam();
  Timers timers;
  int events = 0;
  const Timers::Id id = timers.create(c.period, [&] { ++events; });
  // Starting away from zero shows that periods count from the start: with 350 passed, now is 600
  // and the periods ended at 350, 450 and 550.
  const double started = 250;
  timers.start(id, started);
  double now = started;
  for (size_t i = 0; i < c.advances.size(); ++i) {
    now += c.advances[i];
    timers.deliverDue(now);
    EXPECT_EQ(events, c.totals[i]) << "after advance " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerCatchUp,
                         ::testing::Values(CatchUpCase{"LateFrameCatchesUp", 100, {350}, {3}},
                                           CatchUpCase{"JustShort", 100, {99.9}, {0}},
                                           CatchUpCase{"ExactlyOnePeriod", 100, {100}, {1}},
                                           CatchUpCase{"SmallStepsAddUp", 100, {40, 40, 40, 40, 40}, {0, 0, 1, 1, 2}},
                                           CatchUpCase{"RemainderCarriesOver", 100, {150, 50, 99}, {1, 2, 2}},
                                           CatchUpCase{"FrameSizedSteps", 1000.0 / 60, {1000.0 / 60, 990}, {1, 60}},
                                           CatchUpCase{"NoTimeNoEvent", 100, {0, 0}, {0, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Timers, StartCountsFromThatMoment) {
  Timers timers;
  int events = 0;
  const Timers::Id id = timers.create(100, [&] { ++events; });
  timers.deliverDue(5000);
  EXPECT_EQ(events, 0);
  timers.start(id, 1000);
  timers.deliverDue(1099);
  EXPECT_EQ(events, 0);
  timers.deliverDue(1100);
  EXPECT_EQ(events, 1);
  // A restart forgets what was delivered before it.
  timers.start(id, 1150);
  // 90 after the restart nothing is due; at 1450, 300 after it, three periods have ended, so the
  // count goes from 1 to 4.
  timers.deliverDue(1240);
  EXPECT_EQ(events, 1);
  timers.deliverDue(1450);
  EXPECT_EQ(events, 4);
}

TEST(Timers, StoppedTimerDeliversNothing) {
  Timers timers;
  int events = 0;
  const Timers::Id id = timers.create(100, [&] { ++events; });
  timers.start(id, 0);
  timers.deliverDue(100);
  timers.stop(id);
  EXPECT_FALSE(timers.running(id));
  timers.deliverDue(1000);
  EXPECT_EQ(events, 1);
}

TEST(Timers, HandlerThatStopsItsTimerEndsTheCatchUp) {
  Timers timers;
  int events = 0;
  Timers::Id id = 0;
  // The handler captures id by reference because create returns it only after the handler is
  // built. Three periods fit into 350, but the stop in the first call drops the other two.
  id = timers.create(100, [&] {
    ++events;
    timers.stop(id);
  });
  timers.start(id, 0);
  timers.deliverDue(350);
  EXPECT_EQ(events, 1);
}

TEST(Timers, HandlerMayDestroyItsOwnTimer) {
  Timers timers;
  int events = 0;
  Timers::Id id = 0;
  id = timers.create(100, [&] {
    ++events;
    timers.destroy(id);
  });
  timers.start(id, 0);
  timers.deliverDue(350);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(timers.running(id));
}

TEST(Timers, SeveralTimersDeliverOldestDueFirst) {
  Timers timers;
  std::string order;
  const Timers::Id a = timers.create(100, [&] { order += 'a'; });
  const Timers::Id b = timers.create(160, [&] { order += 'b'; });
  timers.start(a, 0);
  timers.start(b, 0);
  // One call has to interleave both timers by due time; delivering timer by timer would give
  // aaabb.
  timers.deliverDue(350);
  // Due at 100a, 160b, 200a, 300a, 320b.
  EXPECT_EQ(order, "abaab");
}

TEST(Timers, PeriodWithoutLengthNeverFires) {
  Timers timers;
  int events = 0;
  // A zero period would otherwise be due endlessly at one moment, and deliverDue could not finish
  // catching up.
  const Timers::Id zero = timers.create(0, [&] { ++events; });
  const Timers::Id negative = timers.create(-5, [&] { ++events; });
  timers.start(zero, 0);
  timers.start(negative, 0);
  timers.deliverDue(1000);
  EXPECT_EQ(events, 0);
}

TEST(Timers, UnknownIdsAreIgnored) {
  Timers timers;
  timers.start(42, 0);
  timers.stop(42);
  timers.destroy(42);
  EXPECT_FALSE(timers.running(42));
  timers.deliverDue(1000);
}

}  // namespace
}  // namespace engine
