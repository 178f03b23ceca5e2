#pragma once

namespace game {

class GameRoot;

// The four purchase handlers and the two purse refreshers.
void defineUnlockHandlers(GameRoot& game);
// Places unlock1C and unlock2C on the main menu from the unlock record.
void placeMainMenuLocks(GameRoot& game);
// Places unlock2 to unlock4 on the category select from the unlock record.
void placeCategoryLocks(GameRoot& game);

}  // namespace game
