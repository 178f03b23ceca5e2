/*
 * Passes a table's entries to GameRoot one at a time from first to last; the off calls repeat the
 * same path, kind and handler as the on calls.
 */
#include "game/kernel/wiring_table.h"

#include "game/kernel/game_root.h"

namespace game {

void wire(GameRoot& game, std::span<const ObjectHandler> rows) {
  for (const ObjectHandler& row : rows) game.on(row.path, row.kind, row.handler);
}

void unwire(GameRoot& game, std::span<const ObjectHandler> rows) {
  for (const ObjectHandler& row : rows) game.off(row.path, row.kind, row.handler);
}

void addTicks(GameRoot& game, std::span<const HandlerName> names) {
  for (HandlerName name : names) game.addTick(name);
}

void removeTicks(GameRoot& game, std::span<const HandlerName> names) {
  for (HandlerName name : names) game.removeTick(name);
}

}  // namespace game
