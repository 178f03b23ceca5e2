#include "game/shell/stage_cleanup.h"

#include <string>

#include "assets/screen_numbers.h"
#include "game/shell/game_root.h"
#include "game/shoot/impact_resolvers.h"

namespace game {
namespace {

void removeResultPair(GameRoot& game, int stage, const std::string& suffix, bool liveToo) {
  if (liveToo) game.removeTick("cpuScore" + std::to_string(stage) + suffix);
  game.removeTick("saveScore" + std::to_string(stage) + suffix);
}

void removeTicks(GameRoot& game, const std::vector<std::string>& names) {
  for (const std::string& n : names) game.removeTick(n);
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
    removeTicks(game, rangeResolverNames());
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, stage, suffix, true);
  } else if (category == 4) {
    game.removeTick("followKeep2");
    removeTicks(game, scopeResolverNames());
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
