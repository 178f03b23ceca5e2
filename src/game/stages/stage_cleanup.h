#pragma once

namespace game {

class GameRoot;

// What a stage-select screen (category 1 to 5) unregisters of the stages that lead to it: the
// very tick handlers each of their rows had entered, the root's press handler and the
// interstitial listeners.
void clearStageWiring(GameRoot& game, int category);

}  // namespace game
