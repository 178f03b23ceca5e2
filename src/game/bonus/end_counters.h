#pragma once
// How the bonus stages end: the end counters, stepped by each counted target, stop the run on
// their last frame.

namespace game {

class GameRoot;

// The end counters' frame scripts, given to each counter clip as its bonus stage creates it.
void attachEndCounterHooks(GameRoot& game);
// Steps an end counter on the root by one counted target.
void stepEndCounter(GameRoot& game, const char* counter);

}  // namespace game
