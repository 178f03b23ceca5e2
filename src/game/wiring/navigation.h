#pragma once

namespace game {

class GameRoot;

// The buttons that move between screens or show and hide a panel.
void defineNavigationHandlers(GameRoot& game);

}  // namespace game
