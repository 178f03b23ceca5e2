#include "game/kernel/handler_name.h"

#include <set>

namespace game {

HandlerName composedName(std::string text) {
  // A node-based set: the texts never move once inserted, whatever is added later.
  static std::set<std::string, std::less<>> kept;
  return HandlerName(*kept.insert(std::move(text)).first);
}

}  // namespace game
