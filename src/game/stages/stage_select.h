#pragma once

namespace game {

class GameRoot;

// The stage openers and the unlock handlers Uscore1 .. Uscore1d.
void defineStageSelectHandlers(GameRoot& game);
// The entry script of "kateg1" to "kateg4".
void enterStageSelect(GameRoot& game, int category);

}  // namespace game
