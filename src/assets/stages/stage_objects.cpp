#include "assets/stages/stage_objects.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/effects/shot_effects.h"
#include "assets/kit/stage_controls.h"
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
  const engine::Vec2 start = stages::aimStart(category);

  // Scene and backdrop start where the scene follow keeps them for the starting aim, so the
  // first frame already shows the target under the crosshair.
  add("backpic", [c = art.category, start] {
    engine::NodePtr back = stages::makeBackdrop(c);
    back->x = -start.x / 1.5;
    back->y = -start.y / 1.5;
    return back;
  }, z::kBackdrop);
  add("mc_scene", [art, start] {
    engine::NodePtr scene = stages::makeStageScene(art);
    scene->x = -start.x;
    scene->y = -start.y;
    return scene;
  }, z::kScene);
  add("mcPlayer", [start] { return makeAimPoint(start); }, z::kMarkers);
  add("Bullet", makeProbe, z::kMarkers);
  add("mc_scene2", [art] { return stages::makeSpottingScope(art); }, z::kSpotter);
  add("scope2frame", stages::makeSpottingScopeFrame, z::kSpotter);
  if (category.scope) {
    add("player2", stages::makeRifleScope, z::kCrosshair);
    add("reticle1", stages::makeScopeReticle, z::kCrosshair);
  } else {
    add("player2", [] { return makeCrosshair(); }, z::kCrosshair);
  }
  add("gun1", [scope = category.scope] { return makeGun(scope ? kGunBesideScope : GunPlacement{}); }, z::kGun);
  effects::ShotEffectsDef shots;
  shots.scoredTarget = "mc_scene/mc_in/t1";
  add("shotEffects", [shots] { return effects::makeShotEffects(shots); }, z::kEffects);
  // The touch frame lies under the joystick, which lets every press through to it.
  add("Joy_okvir", makeJoystickFrame, z::kControls);
  add("joystick", makeJoystick, z::kControls);
  add("Fbtn_mc", makeFireButton, z::kControls);
  add("menu1", stages::makeMenuButton, z::kHud);
  add("brojac1", stages::makeShotCounter, z::kHud);
  add("score_plate", stages::makeScorePlate, z::kHud);
  add("cpuScoreText", stages::makeScoreText, z::kHud);
  add("timer1", stages::makeStageClock, z::kHud);
  add("timebanner1", [art] { return stages::makeStartBanner(art); }, z::kBanners);
  if (art.stage == 1) add("headbanner1", stages::makeHowToBanner, z::kBanners);
  add("finish1", [art] { return stages::makeResultPanel(art); }, z::kResult);
  add("medalNotif1", stages::makeMedalToast, z::kToast);
  add("panelClockNote", stages::makePanelClockNote, z::kAboveOptions);
}

}  // namespace

void addStageObjects(std::vector<engine::PlacedObjectDef>& defs) {
  for (int category = 1; category <= 4; ++category) {
    for (int stage = 1; stage <= 10; ++stage) addScoredStage(defs, stages::stageArt(category, stage));
  }
}

}  // namespace assets
