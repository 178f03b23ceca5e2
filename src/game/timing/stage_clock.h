#pragma once

namespace game {

class GameRoot;

// The frame actions of a scored stage's clock, shot counter and banners, given to each of
// those clips as its stage screen creates it.
void attachStageClockHooks(GameRoot& game);

}  // namespace game
