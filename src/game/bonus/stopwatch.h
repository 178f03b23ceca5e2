#pragma once
// The stopwatch of the timed bonus stages: a 100 ms engine timer behind the clip timer1, the
// time it has counted, and the handlers that start and pause it.

#include <cstdint>
#include <optional>

namespace game {

class GameRoot;

// tm1Click (the start banner), m1Clicke (in-stage menu, pauses) and c2Click (closing it, resumes).
void defineStopwatchHandlers(GameRoot& game);
// Gives each timed stage's timer1 its first-frame script and the start banner its handler.
void attachStopwatchHooks(GameRoot& game);

// The milliseconds the present stage's stopwatch has counted, or nothing without one.
std::optional<std::int32_t> stopwatchCount(GameRoot& game);
// Starts or resumes the present stopwatch; its next step comes a full period later.
void startStopwatch(GameRoot& game);
// Stops the present stopwatch, keeping its count.
void stopStopwatch(GameRoot& game);
// Shows ms on the stopwatch's timer_txt and copies that into the result panel's finaltime1.
void toTimeCode(GameRoot& game, std::int32_t ms);

}  // namespace game
