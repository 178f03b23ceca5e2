#pragma once
// The frame scripts of the bonus stages' cans, bottles and tossed bottles, and of the mover
// that tosses them.

namespace game {

class GameRoot;

// Gives each bonus scene's target clips their scripts as the scene is created.
void attachTargetClipHooks(GameRoot& game);

}  // namespace game
