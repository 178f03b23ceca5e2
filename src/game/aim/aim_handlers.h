#pragma once

namespace game {

class GameRoot;

// The joystick, the scene follow, the three bounds handlers and the root's press handler.
void defineAimHandlers(GameRoot& game);

}  // namespace game
