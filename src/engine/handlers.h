#pragma once
// Named handlers: identity is the name, so registering a handler again keeps its one place.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Handler {
  std::string name;
  std::function<void()> fn;
};

class HandlerList {
 public:
  // Appends the handler unless one of that name is already listed; returns whether it was added.
  bool add(Handler handler);
  // Removes the handler of that name; absent names are ignored.
  bool remove(const std::string& name);
  bool contains(const std::string& name) const;
  std::vector<std::string> names() const;
  // A copy to iterate while handlers add or remove entries.
  std::vector<Handler> snapshot() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Handler> entries_;
};

}  // namespace engine
