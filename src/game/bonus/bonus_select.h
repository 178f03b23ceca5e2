#pragma once
// The bonus range: its category screen "kateg5", and the wiring of its four stages' clips.

namespace game {

class GameRoot;

// The stage openers s1Clicke .. s4Clicke and the stopwatch's handlers.
void defineBonusHandlers(GameRoot& game);
// The frame scripts of the bonus stages' stopwatch, start banner, end counters and targets.
void attachBonusHooks(GameRoot& game);
// The entry script of "kateg5".
void enterBonusSelect(GameRoot& game);

}  // namespace game
