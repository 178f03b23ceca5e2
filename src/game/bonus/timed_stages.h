#pragma once
// The timed bonus stages: their end counter, where their best time is kept and the limits of
// their time medals; and what a finished run earns of both.

#include <cstdint>
#include <string_view>

#include "game/save/best_time.h"

namespace game {

class GameRoot;

enum class TimeMedal { None, Bronze, Silver, Gold };

// Upper limits in milliseconds: bronze is (bronzeFrom, bronzeTo], silver (silverFrom, silverTo],
// gold up to goldTo; a time in no range earns nothing.
struct TimeMedalLimits {
  std::int32_t bronzeFrom, bronzeTo;
  std::int32_t silverFrom, silverTo;
  std::int32_t goldTo;
};

struct TimedStage {
  std::string_view label;
  std::string_view counter;  // the end counter, a clip on the root
  int counterFrames;         // one more than the stage's counted targets
  BestTimeKeys keys;
  TimeMedalLimits medals;
};

// The timed stage of that label ("lev1e", "lev3e", "lev4e"), or null for any other screen.
const TimedStage* timedStage(std::string_view label);
// The time medal that ms earns on the stage.
TimeMedal timeMedal(const TimedStage& stage, double ms);
// Keeps ms as the stage's best time when it beats the stored one, and shows the medal it earns.
void recordTimedRun(GameRoot& game, const TimedStage& stage, std::int32_t ms);

}  // namespace game
