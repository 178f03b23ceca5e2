/*
 * Takes off the tick handlers, the root press handler and the ad listeners that the stages of a
 * category use. What is common to every category goes first, then one of three branches:
 * categories up to 3, category 4, and any other number, which is handled as the bonus range.
 * Handler names are built from category and stage number, so all the stages are swept without
 * knowing which one was played.
 */
#include "game/shell/stage_cleanup.h"

#include <vector>

#include "game/kernel/handler_names.h"
#include "game/shell/game_root.h"
#include "game/shoot/impact_resolvers.h"

namespace game {
namespace {

// With liveToo false only the saver goes, and the stage's live result handler keeps its tick.
void removeResultPair(GameRoot& game, int category, int stage, bool liveToo) {
  if (liveToo) game.removeTick(handlers::liveResult(category, stage));
  game.removeTick(handlers::resultSaver(category, stage));
}

void removeTicks(GameRoot& game, const std::vector<HandlerName>& names) {
  for (HandlerName n : names) game.removeTick(n);
}

}  // namespace

void clearStageWiring(GameRoot& game, int category) {
  for (HandlerName n : {handlers::kOnEnterFrame, handlers::kFollowMouse, handlers::kArrayFrame, handlers::kMetaBod1,
                        handlers::kMetaBod2, handlers::kMoneyRefresh2}) {
    game.removeTick(n);
  }
  game.offRoot(engine::EventKind::Press, handlers::kDown);
  for (int unit = 1; unit <= 5; ++unit) {
    game.offAd(engine::AdEventKind::ReceivedAd, handlers::stageAdReceived(unit));
  }
  if (category <= 3) {
    game.removeTick(handlers::kFollowKeep);
    removeTicks(game, rangeResolverNames());
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, category, stage, true);
  } else if (category == 4) {
    game.removeTick(handlers::kFollowKeep2);
    removeTicks(game, scopeResolverNames());
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, category, stage, true);
  } else {
    for (HandlerName n : {handlers::kFollowKeep, handlers::kFollowKeep2, handlers::kFollowKeepB1,
                          handlers::kMoveBulletBulletB1, handlers::kMoveBulletBulletB2, handlers::kMoveBulletBulletB3,
                          handlers::kMoveBulletBulletB4, handlers::kMoneyRefresh1}) {
      game.removeTick(n);
    }
    // The bonus range also clears the savers of the long-range stages.
    for (int stage = 1; stage <= 10; ++stage) removeResultPair(game, 4, stage, false);
    // Stage 2 is the one bonus stage whose table row has a result pair, so there is no loop here.
    removeResultPair(game, 5, 2, true);
    game.off("menu99/close1", engine::EventKind::Click, handlers::kC2Click);
  }
}

}  // namespace game
