#pragma once
// The stage's top bar: the menu button, shots left, the score and the clock.

#include "engine/node.h"

namespace assets::stages {

// "menu1": the menu button at the top left, the same as on the bonus stages.
engine::NodePtr makeMenuButton();
// "brojac1": frame k of 1 to 10 shows 11 - k rounds left, frames 11 to 30 none.
engine::NodePtr makeShotCounter();
// The plate and "SCORE" caption under the live score.
engine::NodePtr makeScorePlate();
// "cpuScoreText": the live score, top centre.
engine::NodePtr makeScoreText();
// "timer1": frame f shows (900 - f) / 60 seconds left as a ring and whole seconds, red under 5.
engine::NodePtr makeStageClock();
// The whole seconds the clock shows on a frame: 15 on frame 1, 0 on frame 900.
int clockSecondsLeft(int frame);
// The rounds the counter shows on a frame.
int roundsLeft(int frame);

}  // namespace assets::stages
