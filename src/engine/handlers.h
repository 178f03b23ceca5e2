#pragma once
// Named handlers: identity is the name, so registering a handler again keeps its one place.

#include <functional>
#include <memory>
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
  // Runs the listed handlers in their order. Handlers may add or remove entries meanwhile: the
  // ones listed at the start run, except any that an earlier one has removed.
  void runEach() const;
  bool empty() const { return entries_.empty(); }

 private:
  // Shared, so the list of one run costs a copy of pointers rather than of names and functions.
  std::vector<std::shared_ptr<const Handler>> entries_;
};

}  // namespace engine
