#pragma once
// A screen's object handlers as a table: one row per registration, wired and unwired in
// the table's order, so a screen's wiring reads as data and is undone from the same rows.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "game/kernel/handler_name.h"

namespace game {

class GameRoot;

struct ObjectHandler {
  std::string_view path;
  engine::EventKind kind;
  HandlerName handler;
};

// Registers each row's handler on its object; a row whose object is absent does nothing.
void wire(GameRoot& game, std::span<const ObjectHandler> rows);
void unwire(GameRoot& game, std::span<const ObjectHandler> rows);

void addTicks(GameRoot& game, std::span<const HandlerName> names);
void removeTicks(GameRoot& game, std::span<const HandlerName> names);
inline void removeTicks(GameRoot& game, std::initializer_list<HandlerName> names) {
  removeTicks(game, std::span<const HandlerName>(names.begin(), names.size()));
}

}  // namespace game
