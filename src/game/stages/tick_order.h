#pragma once
// A stage's tick list is its program: every tick runs these handlers in this order, and a
// shot's outcome depends on it. This is the one place that states the order; the handler that
// fills each slot comes from the stage's row.

#include <string>
#include <vector>

#include "game/stages/stage_table.h"

namespace game {

class GameRoot;

enum class TickSlot {
  OptionsLimits,  // UGscore1, added as the options panel is created, so first on every screen
  OptionsPanel,   // Strelica1, added once the panel is wired on the main menu
  ShotCounter,    // stats1a, the scored stages' hit-and-miss count, added by the category select
  LiveResult,     // cpuScoreN: shows the score
  ResultSaver,    // saveScoreN: keeps the score, a new best and each medal step
  Aim,            // on_enterFrame: the joystick drives the aim point
  FollowMouse,    // followMouse: the crosshair and the scene follow the aim point
  Bounds,         // followKeep*: the aim point stays inside the stage's bounds
  HolePass,       // arrayFrame: the pass over the holes list
  ZoneScorer,     // metaBod1, metaBod2: the ring under the probe adds its points
  Resolver,       // moveBulletBullet*: parks the probe, makes the holes, kicks the aim
};

struct TickEntry {
  TickSlot slot;
  HandlerName handler;
};

// The tick list of the stage of that row, in order; slots its row leaves empty are left out.
std::vector<TickEntry> stageTickOrder(const StageRow& row);
// Adds the slots the stage enters itself, from its live result to its resolver, in order.
void addStageTicks(GameRoot& game, const StageRow& row);

}  // namespace game
