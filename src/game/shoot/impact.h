#pragma once
// What every resolver does with a shot it resolves: park the probe, kick the aim, pulse.

#include "engine/node.h"
#include "engine/tween.h"
#include "game/shoot/random_kick.h"

namespace game {

class GameRoot;

inline constexpr double kParkX = 3970;
inline constexpr double kParkY = 3552;

struct Pulse {
  double widthFrom, widthTo;
  double heightFrom, heightTo;
};

inline constexpr Pulse kRangePulse{2170, 2200, 1490, 1462.5};
inline constexpr Pulse kScopePulse{4500, 3872, 3000, 2592};
inline constexpr Kick kRangeKickX{2, 6};
inline constexpr Kick kScopeKickX{50, 10};
inline constexpr Kick kTargetKickY{100, 30};
inline constexpr Kick kSceneKickY{60, 20};

void parkProbe(GameRoot& game);
// The aim point moves right by the x kick, then up by the y kick, each from a fresh draw.
void kickAim(GameRoot& game, Kick x, Kick y);
// Restarts the scene's width and height tweens.
void pulseScene(GameRoot& game, const Pulse& pulse);
// A new hole of that size at a point of the parent, on top of its children, listed in holes.
void addHole(GameRoot& game, engine::Node& parent, double size, double x, double y);
// Where the aim point puts a hole in the scene, from the stage's base offset.
struct HolePoint {
  double x, y;
};
HolePoint holePoint(GameRoot& game, double offsetX, double offsetY);

// Where the probe stands: the point every resolver tests.
inline engine::Vec2 probePoint(const engine::Node& probe) { return {probe.x, probe.y}; }
// A shot beside every target: a scene hit when the probe's box meets the scene's. Answers
// whether it was one.
bool resolveSceneHit(GameRoot& game, engine::Node& probe, Kick kickX, Kick kickY, const Pulse& pulse);

}  // namespace game
