#include "game/stages/stage_entry.h"

#include "game/economy/ad_units.h"
#include "game/shell/placed_objects.h"
#include "game/shell/panel_positions.h"
#include "game/stages/stage_table.h"

namespace game {

using engine::EventKind;

void enterStage(GameRoot& game, const StageRow& row) {
  // 1.
  setX(game, "rew1", kRewardButtonStageX);
  // 2.
  if (row.label == "lev1e") game.state().timerCount2 = 0;
  // 3.
  if (!row.liveResult.empty()) game.addTick(row.liveResult);
  if (!row.resultSaver.empty()) game.addTick(row.resultSaver);
  // 4.
  if (!row.unlockHandler.empty()) game.removeTick(row.unlockHandler);
  // 5.
  game.on("Joy_okvir", EventKind::Press, "on_mouseDown");
  game.on("Joy_okvir", EventKind::Release, "on_mouseUp");
  game.on("Joy_okvir", EventKind::ReleaseOutside, "on_mouseOut");
  // 6-7.
  game.addTick("on_enterFrame");
  game.addTick("followMouse");
  game.addTick(row.boundsHandler);
  game.onRoot(EventKind::Press, "Down");
  // 8.
  game.on("Fbtn_mc/F_btn1", EventKind::Tap, row.fireHandler);
  // 9.
  game.addTick("arrayFrame");
  if (!row.zoneScorer.empty()) game.addTick(row.zoneScorer);
  game.addTick(row.resolver);
  // 10. The scope: the scene shows only through the crosshair's shape.
  if (row.scopeMask) {
    engine::Node* scene = game.find("mc_scene");
    engine::Node* crosshair = game.find("player2");
    if (scene && crosshair) scene->setMask(crosshair->shared_from_this());
  }
  // 11-13.
  game.on("menu1", EventKind::Click, row.menuHandler);
  if (!row.closeHandler.empty()) game.on("menu99/close1", EventKind::Click, row.closeHandler);
  game.on("finish1/menuF1", EventKind::Click, row.resultMenuHandler);
  // 14.
  if (row.adSlot == 0) return;
  const char* unit = kStageAdUnits[row.adSlot - 1];
  if (engine::AdService* ads = game.services().ads) {
    ads->setBannerUnit(unit);
    ads->loadInterstitial(unit);
  }
  game.onAd(engine::AdEventKind::ReceivedAd, "onReceiveAd" + std::to_string(row.adSlot * 2));
}

}  // namespace game
