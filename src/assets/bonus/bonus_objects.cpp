/*
 * Registers the placed objects of the bonus select screen and of the bonus stages. One routine
 * builds a stage's whole list and branches on the stage number: the scope stage gets its own
 * backdrop and crosshair parts, and the hits stage gets toss counters where the others get a
 * stopwatch and a start banner. Entries pair a name with a builder and a depth, and the depths
 * settle what covers what.
 */
#include "assets/bonus/bonus_objects.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/bonus/bonus_hud.h"
#include "assets/bonus/bonus_scenes.h"
#include "assets/bonus/bonus_select_screen.h"
#include "assets/effects/shot_effects.h"
#include "assets/game_numbers.h"
#include "assets/kit/stage_controls.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/screens/screens.h"

namespace assets {
namespace {

constexpr int kHitsStage = 2;
constexpr int kScopeStage = 4;

// The end counter of a timed stage: its name and one frame more than its counted targets.
struct Counter {
  const char* name;
  int frames;
};

// Stage 1 counts 9 targets and so gets 10 frames; stage 3 counts 6 and gets 7. Stage 4 falls to
// the default, 7 targets and 8 frames. The hits stage is not looked up here.
Counter counterOf(int stage) {
  switch (stage) {
    case 1:
      return {names::kEndCounter2, 10};
    case 3:
      return {names::kEndCounter2, 7};
    default:
      return {names::kEndCounter3, 8};
  }
}

void addBonusStage(std::vector<engine::PlacedObjectDef>& defs, int stage) {
  const std::vector<int> span = {stageScreen(5, stage)};
  const Placement add{defs, span};
  const bool scope = stage == kScopeStage;
  if (scope) {
    add(names::kBackdrop, makeScopeBackdrop, 0);
  } else {
    add(
        names::kBackdrop, [stage] { return makeFarmBackdrop(stage == 3); }, 0);
  }
  add(
      names::kScene, [stage] { return makeBonusScene(stage); }, 10);
  // The table starts at stage 1, so the stage must lie in 1 to 4: stage 3 reads index 2, the point
  // (440, 385).
  const engine::Vec2 aim = bonus::kAimStart[stage - 1];
  add(
      names::kAimPoint, [aim] { return makeAimPoint(aim); }, 12);
  add(names::kProbe, makeProbe, 12);
  if (scope) add("scope_rim", makeScopeRim, 15);
  add(
      names::kGun, [scope] { return makeGun(scope ? kGunBesideScope : kGunLow); }, 18);
  if (scope) {
    // The mask takes the name that the other stages give to their drawn crosshair.
    add(names::kCrosshair, makeScopeMask, 20);
    add("scope_reticle", makeScopeReticle, 21);
  } else {
    add(
        names::kCrosshair, [] { return makeCrosshair(layout::kCrosshair); }, 20);
  }
  add(names::kJoystickFrame, makeJoystickFrame, 28);
  addJoystick(add, 29);
  add(names::kFireButtonClip, makeFireButton, 30);
  if (stage == kHitsStage) {
    add("hits_plate", makeHitsPlate, 40);
    add(names::kScoreText, makeHitsText, 41);
    add(names::kShotCounter, makeTossCounter, 40);
    add(names::kMedalNotice, makeMedalNotice, 45);
    add("toss_card", makeTossCard, 60);
    add(names::kResultPanel, makeHitsResultPanel, 70);
  } else {
    const Counter counter = counterOf(stage);
    add(names::kStageClock, makeStopwatch, 40);
    add(names::kStopwatchMillis, makeMillisecondText, 40);
    add(
        counter.name, [counter] { return makeTargetCounter(counter.name, counter.frames); }, 40);
    // The banner keeps the controls from play until the stopwatch runs; the menu stays open.
    add(
        names::kTimeBanner, [stage] { return makeStartBanner(stage); }, 60);
    add(
        names::kResultPanel, [stage] { return makeTimedResultPanel(stage); }, 70);
  }
  // Below the result panel: once a run has ended, the menu cannot restart its stopwatch.
  add(names::kStageMenuButton, makeStageMenuButton, 65);
  // The path starts at the scene placed above; stage 3 keeps its targets under mc_in, the others
  // under in1. Depth 22 lays the effects over the crosshair and under the joystick.
  effects::ShotEffectsDef shots;
  shots.bonusTargets = stage == 3 ? "mc_scene/mc_in" : "mc_scene/in1";
  add(
      "shotEffects", [shots] { return effects::makeShotEffects(shots); }, 22);
}

}  // namespace

void addBonusObjects(std::vector<engine::PlacedObjectDef>& defs) {
  addBonusSelectObjects(defs);
  for (int stage = 1; stage <= numbers::kBonusStages; ++stage) addBonusStage(defs, stage);
}

}  // namespace assets
