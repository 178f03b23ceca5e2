/*
 * Keeps an ordered list of handlers, unique by name and searched from the front. runEach walks a
 * copy of the pointers, so a handler can add to or remove from the list without upsetting the loop
 * or destroying a function that is running.
 */
#include "engine/handlers.h"

#include <algorithm>

namespace engine {

bool HandlerList::add(Handler handler) {
  if (contains(handler.name)) return false;
  entries_.push_back(std::make_shared<const Handler>(std::move(handler)));
  return true;
}

bool HandlerList::remove(const std::string& name) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& h) { return h->name == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

bool HandlerList::contains(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& h) { return h->name == name; });
}

std::vector<std::string> HandlerList::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& h : entries_) out.push_back(h->name);
  return out;
}

void HandlerList::runEach() const {
  const std::vector<std::shared_ptr<const Handler>> listed = entries_;
  // A handler's identity is its name, so "still listed" is asked by name.
  for (const auto& h : listed) {
    // A handler removed and added again under its name during the run still runs here with its
    // earlier function.
    if (contains(h->name)) h->fn();
  }
}

}  // namespace engine
