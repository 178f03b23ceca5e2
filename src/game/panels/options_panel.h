#pragma once

namespace game {

class GameRoot;

// The panel's controls, its own limits handler UGscore1 and the refresh Strelica1.
void defineOptionsHandlers(GameRoot& game);
// The panel registers UGscore1 itself when it is created, so it stands first on the tick list.
void attachOptionsPanelHooks(GameRoot& game);
// Writes the stored sensitivity into the panel's sensText.
void showSensitivity(GameRoot& game);
// The main menu's options steps after loading: the controls, the working values, Strelica1.
void wireOptionsPanel(GameRoot& game);

}  // namespace game
