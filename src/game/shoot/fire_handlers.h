#pragma once

namespace game {

class GameRoot;

// The eleven fire handlers: each puts the probe on the crosshair and starts the shot.
void defineFireHandlers(GameRoot& game);

}  // namespace game
