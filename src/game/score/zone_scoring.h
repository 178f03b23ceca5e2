#pragma once

namespace game {

class GameRoot;

// metaBod1 and metaBod2 score the ring under the probe; stats1a counts hits and misses.
void defineZoneScoring(GameRoot& game);

}  // namespace game
