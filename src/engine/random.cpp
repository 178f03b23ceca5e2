/*
 * Queued values go out oldest first and leave the generator's sequence where it was.
 */
#include "engine/random.h"

namespace engine {

double Random::next() {
  if (!queued_.empty()) {
    const double value = queued_.front();
    queued_.pop_front();
    return value;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

}  // namespace engine
