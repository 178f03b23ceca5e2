#include "game/stages/tick_order.h"

#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"

namespace game {

std::vector<TickEntry> stageTickOrder(const StageRow& row) {
  std::vector<TickEntry> order = {{TickSlot::OptionsLimits, handlers::kUgScore1},
                                  {TickSlot::OptionsPanel, handlers::kStrelica1}};
  // The counter reads where the probe landed before the resolver parks it out of reach.
  if (row.scored()) order.push_back({TickSlot::ShotCounter, handlers::kStats1a});
  // The live result and the saver run ahead of this tick's scorer, so they show and keep the
  // score of the tick before: a shot's points appear one tick after it lands.
  if (!row.liveResult.empty()) order.push_back({TickSlot::LiveResult, row.liveResult});
  if (!row.resultSaver.empty()) order.push_back({TickSlot::ResultSaver, row.resultSaver});
  // The aim moves, follows and is held in bounds before anything reads the probe it carries.
  order.push_back({TickSlot::Aim, handlers::kOnEnterFrame});
  order.push_back({TickSlot::FollowMouse, handlers::kFollowMouse});
  order.push_back({TickSlot::Bounds, row.boundsHandler});
  order.push_back({TickSlot::HolePass, handlers::kArrayFrame});
  // The scorer reads the ring under the probe; the resolver, last, parks the probe, so a shot
  // is scored once.
  if (!row.zoneScorer.empty()) order.push_back({TickSlot::ZoneScorer, row.zoneScorer});
  order.push_back({TickSlot::Resolver, row.resolver});
  return order;
}

void addStageTicks(GameRoot& game, const StageRow& row) {
  for (const TickEntry& entry : stageTickOrder(row)) {
    if (entry.slot >= TickSlot::LiveResult) game.addTick(entry.handler);
  }
}

}  // namespace game
