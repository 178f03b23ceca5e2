#include "game/shell/stage_cleanup.h"

#include <string>

#include "assets/screen_table.h"
#include "game/shell/game_root.h"

namespace game {
namespace {

void removeResultPair(GameRoot& game, int stage, const std::string& suffix, bool liveToo) {
  if (liveToo) game.removeTick("cpuScore" + std::to_string(stage) + suffix);
  game.removeTick("saveScore" + std::to_string(stage) + suffix);
}

void removeRangeResolvers(GameRoot& game) {
  for (const char* n : {"moveBulletBullet", "moveBulletBullet2", "moveBulletBullet3", "moveBulletBullet4",
                        "moveBulletBullet5", "moveBulletBullet6", "moveBulletBullet7", "moveBulletBullet8",
                        "moveBulletBullet8L11", "moveBulletBullet8L12", "moveBulletBullet8L13",
                        "moveBulletBullet9L14", "moveBulletBullet9L15"}) {
    game.removeTick(n);
  }
}

}  // namespace

void clearStageWiring(GameRoot& game, int category) {
  for (const char* n : {"on_enterFrame", "followMouse", "arrayFrame", "metaBod1", "metaBod2", "moneyRefresh2"}) {
    game.removeTick(n);
  }
  game.offRoot(engine::EventKind::Press, "Down");
  for (int unit = 1; unit <= 5; ++unit) {
    game.offAd(engine::AdEventKind::ReceivedAd, "onReceiveAd" + std::to_string(unit * 2));
  }
  const std::string suffix = assets::categorySuffix(category);
  if (category <= 3) {
    game.removeTick("followKeep");
    removeRangeResolvers(game);
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, stage, suffix, true);
  } else if (category == 4) {
    game.removeTick("followKeep2");
    for (int i = 1; i <= 10; ++i) game.removeTick("moveBulletBulletS" + std::to_string(i));
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, stage, suffix, true);
  } else {
    for (const char* n : {"followKeep", "followKeep2", "followKeepB1", "moveBulletBulletB1", "moveBulletBulletB2",
                          "moveBulletBulletB3", "moveBulletBulletB4", "moneyRefresh1"}) {
      game.removeTick(n);
    }
    // The bonus range also clears the savers of the long-range stages.
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, stage, "d", false);
    removeResultPair(game, 2, "e", true);
    game.off("menu99/close1", engine::EventKind::Click, "c2Click");
  }
}

}  // namespace game
