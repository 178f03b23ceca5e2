#include "game/save/best_time.h"

namespace game {

namespace {

std::string twoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string toTimeCode(std::int32_t ms) {
  // The stopwatch only counts up from 0, so a negative count can only be a fault; showing it
  // as zero keeps the fixed width that best-time comparisons rely on.
  if (ms < 0) ms = 0;
  const std::int32_t minutes = ms / 60000 % 60;
  const std::int32_t seconds = ms / 1000 % 60;
  const std::int32_t tenths = ms % 1000 / 100;
  return twoDigits(minutes) + ":" + twoDigits(seconds) + "." + std::to_string(tenths);
}

}  // namespace game
