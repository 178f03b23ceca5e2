/*
 * Builds the object list of every scored stage screen by walking all category and stage pairs and
 * appending one set of definitions per screen to the caller's list. A definition joins a name, a
 * maker and a depth. Makers that need the stage descriptor or the starting aim hold their own
 * copies, because the list outlives the locals they come from. The category's art settles the
 * starting aim, the kind of crosshair and the gun's place, while the stage number settles whether
 * a how-to banner is added.
 */
#include "assets/stages/stage_objects.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/effects/shot_effects.h"
#include "assets/game_numbers.h"
#include "assets/kit/stage_controls.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/stages/banners.h"
#include "assets/stages/clock_note.h"
#include "assets/stages/hud.h"
#include "assets/stages/range_scenes.h"
#include "assets/stages/result_panel.h"
#include "assets/stages/scopes.h"
#include "assets/stages/stage_art.h"

namespace assets {
namespace {

using stages::StageArt;

namespace z {
// Depths rise from back to front. The order keeps the gun under its effects (28 and 29), the HUD
// under the banners (35 and 50) and the medal toast over the result panel (70 and 75).
inline constexpr int kBackdrop = 0;
inline constexpr int kScene = 10;
inline constexpr int kMarkers = 12;
inline constexpr int kSpotter = 20;
inline constexpr int kCrosshair = 25;
inline constexpr int kGun = 28;
inline constexpr int kEffects = 29;
inline constexpr int kControls = 30;
inline constexpr int kHud = 35;
inline constexpr int kBanners = 50;
inline constexpr int kResult = 70;
inline constexpr int kToast = 75;
inline constexpr int kAboveOptions = 91;  // the options panel stands at 90
}  // namespace z

// Every scored stage is this one list of objects, filled in from the stage's descriptor.
void addScoredStage(std::vector<engine::PlacedObjectDef>& defs, const StageArt& art) {
  const std::vector<int> span = {stageScreen(art.category, art.stage)};
  const stages::CategoryArt& category = stages::categoryArt(art.category);
  const Placement add{defs, span};
  // The scene and the aim point must share this value, or the first frame would show the crosshair
  // off the target.
  const engine::Vec2 start = stages::aimStart(category);

  // Scene and backdrop start where the scene follow keeps them for the starting aim, so the
  // first frame already shows the target under the crosshair.
  add(
      names::kBackdrop,
      [c = art.category, start] {
        engine::NodePtr back = stages::makeBackdrop(c);
        // The backdrop shifts by two thirds of the scene's offset, which makes it look farther
        // away: a start.x of 300 puts the scene at -300 and the backdrop at -200.
        back->x = -start.x / 1.5;
        back->y = -start.y / 1.5;
        return back;
      },
      z::kBackdrop);
  add(
      names::kScene,
      [art, start] {
        engine::NodePtr scene = stages::makeStageScene(art);
        scene->x = -start.x;
        scene->y = -start.y;
        return scene;
      },
      z::kScene);
  add(
      names::kAimPoint, [start] { return makeAimPoint(start); }, z::kMarkers);
  add(names::kProbe, makeProbe, z::kMarkers);
  add(
      names::kScopeView, [art] { return stages::makeSpottingScope(art); }, z::kSpotter);
  add("scope2frame", stages::makeSpottingScopeFrame, z::kSpotter);
  // Both branches register their sight under the same crosshair name, so a lookup by that name
  // works in either kind of category. Only the scope brings a separate reticle.
  if (category.scope) {
    add(names::kCrosshair, stages::makeRifleScope, z::kCrosshair);
    add("reticle1", stages::makeScopeReticle, z::kCrosshair);
  } else {
    add(
        names::kCrosshair, [] { return makeCrosshair(); }, z::kCrosshair);
  }
  add(
      names::kGun, [scope = category.scope] { return makeGun(scope ? kGunBesideScope : GunPlacement{}); }, z::kGun);
  effects::ShotEffectsDef shots;
  shots.scoredTarget = "mc_scene/mc_in/t1";
  add(
      "shotEffects", [shots] { return effects::makeShotEffects(shots); }, z::kEffects);
  // The touch frame lies under the joystick, which lets every press through to it.
  add(names::kJoystickFrame, makeJoystickFrame, z::kControls);
  addJoystick(add, z::kControls);
  add(names::kFireButtonClip, makeFireButton, z::kControls);
  add(names::kStageMenuButton, stages::makeMenuButton, z::kHud);
  add(names::kShotCounter, stages::makeShotCounter, z::kHud);
  add("score_plate", stages::makeScorePlate, z::kHud);
  add(names::kScoreText, stages::makeScoreText, z::kHud);
  add(names::kStageClock, stages::makeStageClock, z::kHud);
  add(
      names::kTimeBanner, [art] { return stages::makeStartBanner(art); }, z::kBanners);
  // Only the first stage of each category gets the how-to banner, so code that looks it up must
  // cope with its absence on the others.
  if (art.stage == 1) add(names::kHowToBanner, stages::makeHowToBanner, z::kBanners);
  add(
      names::kResultPanel, [art] { return stages::makeResultPanel(art); }, z::kResult);
  add(names::kMedalNotice, stages::makeMedalToast, z::kToast);
  add("panelClockNote", stages::makePanelClockNote, z::kAboveOptions);
}

}  // namespace

void addStageObjects(std::vector<engine::PlacedObjectDef>& defs) {
  for (int category = 1; category <= numbers::kScoredCategories; ++category) {
    for (int stage = 1; stage <= numbers::kStagesPerCategory; ++stage)
      addScoredStage(defs, stages::stageArt(category, stage));
  }
}

}  // namespace assets
