/*
 * Checks that the generator repeats its sequence from a seed, that queued values are served before
 * seeded ones, and that reseeding clears the queue, by comparing runs of draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"

namespace engine {
namespace {

std::vector<double> draws(Random& random, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(random.next());
  return out;
}

TEST(Random, SameSeedGivesTheSameDrawsInTheUnitRange) {
  Random a(77), b(77), c(78);
  const std::vector<double> first = draws(a, 200);
  EXPECT_EQ(first, draws(b, 200));
  EXPECT_NE(first, draws(c, 200));
  for (double v : first) {
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
}

TEST(Random, QueuedValuesComeFirstThenTheSeededDraws) {
  Random plain(5), queued(5);
  queued.queue(0.25);
  queued.queue(0.999);
  EXPECT_DOUBLE_EQ(queued.next(), 0.25);
  EXPECT_DOUBLE_EQ(queued.next(), 0.999);
  // Queued values use up no draws of the generator.
  EXPECT_EQ(draws(queued, 5), draws(plain, 5));
}

TEST(Random, ReseedDropsTheQueueAndStartsTheSequenceAgain) {
  Random random(9);
  const std::vector<double> start = draws(random, 3);
  random.queue(0.5);
  // The queued 0.5 is still unread at this point, so it would lead the next three draws if
  // reseeding kept it.
  random.reseed(9);
  EXPECT_EQ(draws(random, 3), start);
}

}  // namespace
}  // namespace engine
