#include "game/stages/stage_cleanup.h"

#include <iterator>
#include <vector>

#include "assets/game_numbers.h"
#include "game/economy/ad_units.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/wiring_table.h"
#include "game/shoot/impact_resolvers.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

using assets::numbers::kBonusCategory;

void clearRow(GameRoot& game, const StageRow& row) {
  for (HandlerName name : {row.liveResult, row.resultSaver, row.boundsHandler, row.zoneScorer, row.resolver}) {
    if (!name.empty()) game.removeTick(name);
  }
}

// Beyond the rows: a range's select screen clears the whole range resolver family, the
// intro's own resolvers too; the bonus select clears the main menu's coin refresh and the
// long-range stages' savers, which no way back from a bonus stage can still have ticking.
std::vector<HandlerName> alsoClears(int category) {
  if (category <= 3) return rangeResolverNames();
  if (category != kBonusCategory) return {};
  std::vector<HandlerName> names = {handlers::kMoneyRefresh1};
  for (const StageRow& row : stageTable()) {
    if (row.scored() && row.scopeMask) names.push_back(row.resultSaver);
  }
  return names;
}

}  // namespace

void clearStageWiring(GameRoot& game, int category) {
  // Every stage ticks these; the zone scorers of every kind and the category select's coin
  // refresh go whatever the category.
  removeTicks(game, {handlers::kOnEnterFrame, handlers::kFollowMouse, handlers::kArrayFrame, handlers::kMetaBod1,
                     handlers::kMetaBod2, handlers::kMoneyRefresh2});
  game.offRoot(engine::EventKind::Press, handlers::kDown);
  for (int slot = 1; slot <= static_cast<int>(std::size(kStageAdUnits)); ++slot) {
    game.offAd(engine::AdEventKind::ReceivedAd, handlers::stageAdReceived(slot));
  }
  for (const StageRow& row : stageTable()) {
    if (row.category == category) clearRow(game, row);
  }
  removeTicks(game, alsoClears(category));
}

}  // namespace game
