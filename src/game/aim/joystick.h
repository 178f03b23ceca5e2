#pragma once

namespace game {

class GameRoot;

// One tick of the joystick: the knob follows a held drag and steers the aim point, or
// springs back toward the centre when released.
void joystickTick(GameRoot& game);

}  // namespace game
