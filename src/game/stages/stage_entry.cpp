/*
 * Wires a stage screen from its table row: ticks, joystick, fire button, menus, and where the row
 * asks for them a scope mask and ads. An empty handler name or ad slot 0 in the row skips that
 * step. clearStageWiring is the counterpart that takes the stage's ticks, the root press handler
 * and the ad listener off again.
 */
#include "game/stages/stage_entry.h"

#include "assets/layout.h"
#include "game/economy/ad_units.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/stages/stage_table.h"
#include "game/stages/tick_order.h"

namespace game {

using engine::EventKind;

void enterStage(GameRoot& game, const StageRow& row) {
  setX(game, assets::names::kRewardButton, assets::layout::kRewardStageX);
  if (row.label == "lev1e") game.state().timedRunMs = 0;
  addStageTicks(game, row);
  // The stage-select screen put this handler in the tick list and its cleanup does not remove it,
  // so without this line it would go on ticking during the stage.
  if (!row.unlockHandler.empty()) game.removeTick(row.unlockHandler);
  game.on(assets::names::kJoystickFrame, EventKind::Press, handlers::kOnMouseDown);
  game.on(assets::names::kJoystickFrame, EventKind::Release, handlers::kOnMouseUp);
  game.on(assets::names::kJoystickFrame, EventKind::ReleaseOutside, handlers::kOnMouseOut);
  game.onRoot(EventKind::Press, handlers::kDown);
  game.on(paths::kFireButton, EventKind::Tap, row.fireHandler);
  // The scope: the scene shows only through the crosshair's shape.
  if (row.scopeMask) {
    engine::Node* scene = game.find(assets::names::kScene);
    engine::Node* crosshair = game.find(assets::names::kCrosshair);
    if (scene && crosshair) scene->setMask(crosshair->shared_from_this());
  }
  game.on(assets::names::kStageMenuButton, EventKind::Click, row.menuHandler);
  if (!row.closeHandler.empty()) game.on(paths::kCloseButton, EventKind::Click, row.closeHandler);
  game.on(paths::kResultMenu, EventKind::Click, row.resultMenuHandler);
  // Slots count from 1, so slot 3 reads kStageAdUnits[2]; the early return keeps slot 0 from
  // indexing before the array.
  if (row.adSlot == 0) return;
  const char* unit = kStageAdUnits[row.adSlot - 1];
  if (AdService* ads = game.services().ads) {
    ads->setBannerUnit(unit);
    ads->loadInterstitial(unit);
  }
  game.onAd(engine::AdEventKind::ReceivedAd, handlers::stageAdReceived(row.adSlot));
}

}  // namespace game
