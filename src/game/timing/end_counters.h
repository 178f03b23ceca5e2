#pragma once
// How the bonus stages end: the end counters stepped by each counted target, the best times
// and time medals of the timed stages, and the frame scripts of the cans, bottles and tossed
// bottles that step them.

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

// The end counters' frame scripts and the bonus targets' frame scripts, given to each clip as
// its bonus stage creates it.
void attachEndCounterHooks(GameRoot& game);

}  // namespace game
