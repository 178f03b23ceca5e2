#pragma once

namespace game {

class GameRoot;

// The intro's entry script: start-up.
void runStartup(GameRoot& game);
// The entry script of the main menu "gmenu".
void enterMainMenu(GameRoot& game);
// The entry script of the category select "lmenu".
void enterCategorySelect(GameRoot& game);

}  // namespace game
