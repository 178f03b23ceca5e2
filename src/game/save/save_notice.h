#pragma once
// What the store says the player must hear about the save, shown where the player looks for
// it: on the main menu and in the options panel, for as long as it holds.

namespace game {

class GameRoot;

// The try-again control and the close of the one-time word that the save was repaired.
void defineSaveNoticeHandlers(GameRoot& game);
// Puts up, refreshes or takes down the notices on the screen as the store's notice stands now.
void showSaveNotice(GameRoot& game);

}  // namespace game
