#pragma once
// The state variables of GameRoot, under the game's own names.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/vibration.h"
#include "game/kernel/hole_list.h"

namespace game {

class Stopwatch;

struct GameState {
  std::uint32_t cpuScore = 0;  // score of the stage being played

  // Aiming.
  double _startX = 0;  // the joystick's reference point, read once on the intro
  double _startY = 0;
  double _tension = 0;
  double _xSpeed = 0;
  bool _isDragging = false;
  std::int32_t _angle = 0;  // drag direction in whole degrees
  double num_speed = 0;     // divisor of the scene's follow
  double num_speed2 = 0;    // divisor of the background's follow
  std::int32_t _radius = 0;  // knob travel, also the sensitivity level
  std::int32_t _speedSensX = 0;
  std::int32_t _speedSensY = 0;

  // Every bullet hole since launch (its length) and the live ones; the holes themselves belong
  // to their stage's scene.
  HoleList holes;
  engine::Vibration* vibe = nullptr;  // present only where the device vibrates

  std::uint32_t statsB = 0, statsS = 0, statsG = 0;
  double timerCount2 = 0;

  // The stopwatch of the timed stage on screen and the timer1 clip whose first frame owns it;
  // both go with the stage.
  std::weak_ptr<Stopwatch> stopwatch;
  engine::NodeRef stopwatchClip;
};

}  // namespace game
