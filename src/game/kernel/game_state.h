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
  std::uint32_t stageScore = 0;  // score of the stage being played

  // Aiming.
  double _startX = 0;  // the joystick's reference point, read once on the intro
  double _startY = 0;
  double knobSpring = 0;             // share of the knob's offset it springs back by each tick when let go
  double knobSpeed = 0;              // the knob's last spring-back step
  bool dragging = false;             // a finger holds the joystick
  std::int32_t dragDegrees = 0;      // drag direction in whole degrees
  double sceneFollowDivisor = 0;     // the scene moves by the aim over this
  double backdropFollowDivisor = 0;  // the backdrop moves by the aim over this
  std::int32_t knobTravel = 0;       // how far the knob may leave the centre; also the sensitivity level
  std::int32_t aimDivisorX = 0;      // the aim moves by the knob's offset over these
  std::int32_t aimDivisorY = 0;

  // Every bullet hole since launch (its length) and the live ones; the holes themselves belong
  // to their stage's scene.
  HoleList holes;
  engine::Vibration* vibration = nullptr;  // present only where the device vibrates

  // The stopwatch's count at the end of the last timed run, in milliseconds.
  double timedRunMs = 0;

  // The stopwatch of the timed stage on screen and the timer1 clip whose first frame owns it;
  // both go with the stage.
  std::weak_ptr<Stopwatch> stopwatch;
  engine::NodeRef stopwatchClip;

  // The player has been told that a damaged save was repaired; it is said once a run.
  bool saveRepairTold = false;
};

}  // namespace game
