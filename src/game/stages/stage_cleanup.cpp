#include "game/stages/stage_cleanup.h"

#include <iterator>
#include <string>
#include <vector>

#include "game/economy/ad_units.h"
#include "game/kernel/game_root.h"
#include "game/shoot/impact_resolvers.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

constexpr int kBonusCategory = 5;

void clearRow(GameRoot& game, const StageRow& row) {
  for (const std::string* name : {&row.liveResult, &row.resultSaver, &row.boundsHandler, &row.zoneScorer, &row.resolver}) {
    if (!name->empty()) game.removeTick(*name);
  }
}

// Beyond the rows: a range's select screen clears the whole range resolver family, the
// intro's own resolvers too; the bonus select clears the main menu's coin refresh and the
// long-range stages' savers, which no way back from a bonus stage can still have ticking.
std::vector<std::string> alsoClears(int category) {
  if (category <= 3) return rangeResolverNames();
  if (category != kBonusCategory) return {};
  std::vector<std::string> names = {"moneyRefresh1"};
  for (const StageRow& row : stageTable()) {
    if (row.category == 4) names.push_back(row.resultSaver);
  }
  return names;
}

}  // namespace

void clearStageWiring(GameRoot& game, int category) {
  // Every stage ticks these; the zone scorers of every kind and the category select's coin
  // refresh go whatever the category.
  for (const char* n : {"on_enterFrame", "followMouse", "arrayFrame", "metaBod1", "metaBod2", "moneyRefresh2"}) {
    game.removeTick(n);
  }
  game.offRoot(engine::EventKind::Press, "Down");
  for (int slot = 1; slot <= static_cast<int>(std::size(kStageAdUnits)); ++slot) {
    game.offAd(engine::AdEventKind::ReceivedAd, "onReceiveAd" + std::to_string(slot * 2));
  }
  for (const StageRow& row : stageTable()) {
    if (row.category == category) clearRow(game, row);
  }
  for (const std::string& name : alsoClears(category)) game.removeTick(name);
}

}  // namespace game
