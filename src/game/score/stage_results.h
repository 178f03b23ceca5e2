#pragma once

namespace game {

class GameRoot;

// The live result handlers (cpuScore1 .. cpuScore10d, cpuScore2e) and the result savers
// (saveScore1 .. saveScore10d, saveScore2e).
void defineStageResults(GameRoot& game);

}  // namespace game
