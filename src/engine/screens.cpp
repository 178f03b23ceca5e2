/*
 * Keeps the root's placed children in step with the current screen. Both enter and moveTo end in
 * arrive, which removes objects whose span lacks the new screen, builds the missing ones in depth
 * order and then runs the entry script. An object whose span holds both screens is left standing
 * with its state.
 */
#include "engine/screens.h"

#include <algorithm>

#include "engine/clip.h"

namespace engine {

bool PlacedObjectDef::spans(int screen) const { return std::find(span.begin(), span.end(), screen) != span.end(); }

std::vector<int> screenRange(int first, int last) {
  std::vector<int> out;
  // Both ends are included: 2 to 4 gives 2, 3, 4, and a first above last gives an empty span.
  for (int s = first; s <= last; ++s) out.push_back(s);
  return out;
}

std::vector<int> joinSpans(std::initializer_list<std::vector<int>> spans) {
  std::vector<int> out;
  for (const auto& s : spans) out.insert(out.end(), s.begin(), s.end());
  // unique drops only neighbouring repeats, so the sort must come first: {3, 4} and {1, 3} become
  // 1, 3, 4.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

ScreenDirector::ScreenDirector(Node& root, std::vector<ScreenDef> screens, std::vector<PlacedObjectDef> objects)
    : root_(root), screens_(std::move(screens)), objects_(std::move(objects)) {}

const ScreenDef* ScreenDirector::screenNumbered(int number) const {
  for (const ScreenDef& s : screens_) {
    if (s.number == number) return &s;
  }
  return nullptr;
}

const std::string& ScreenDirector::currentLabel() const {
  static const std::string none;
  const ScreenDef* s = screenNumbered(current_);
  return s ? s->label : none;
}

void ScreenDirector::onCreate(const std::string& name, std::function<void(Node&)> hook) {
  for (PlacedObjectDef& def : objects_) {
    if (def.name != name) continue;
    // Hooks chain in the order they were attached, on every object sharing the name. Objects
    // already standing are not revisited.
    auto previous = def.onCreate;
    def.onCreate = [previous, hook](Node& n) {
      if (previous) previous(n);
      hook(n);
    };
  }
}

void ScreenDirector::enter(int number) {
  if (const ScreenDef* s = screenNumbered(number)) arrive(*s);
}

bool ScreenDirector::moveTo(const std::string& label) {
  const auto it = std::find_if(screens_.begin(), screens_.end(),
                               [&](const ScreenDef& s) { return !label.empty() && s.label == label; });
  if (it == screens_.end()) return false;
  // Only moveTo stops here; enter with the current number runs the entry script again.
  if (it->number == current_) return true;
  arrive(*it);
  return true;
}

void ScreenDirector::arrive(const ScreenDef& screen) {
  const int number = screen.number;
  current_ = number;

  // 1. Objects whose span does not hold the new screen go, with their handlers.
  std::vector<Node*> leaving;
  for (const NodePtr& c : root_.children()) {
    // definition is an index into objects_; children with a negative one were not placed from the
    // table and stay.
    if (c->definition >= 0 && !objects_[static_cast<size_t>(c->definition)].spans(number)) {
      leaving.push_back(c.get());
    }
  }
  // Removal waits until the scan is over, as it changes the list being walked.
  for (Node* n : leaving) root_.removeChild(n);

  // 2. The screen's objects that are not present are created in their artwork state.
  for (size_t id = 0; id < objects_.size(); ++id) {
    const PlacedObjectDef& def = objects_[id];
    if (!def.spans(number)) continue;
    const bool present = std::any_of(root_.children().begin(), root_.children().end(),
                                     [&](const NodePtr& c) { return c->definition == static_cast<int>(id); });
    if (present) continue;
    NodePtr node = def.build();
    node->definition = static_cast<int>(id);
    size_t index = 0;
    while (index < root_.children().size()) {
      const int other = root_.children()[index]->definition;
      // Goes in before the first placed child with a higher z, so equals keep arrival order: z 2
      // among 0, 2, 5 lands at index 2.
      if (other >= 0 && objects_[static_cast<size_t>(other)].z > def.z) break;
      ++index;
    }
    Node& added = root_.addChildAt(std::move(node), index);
    if (def.onCreate) def.onCreate(added);
    startClips(added);
  }

  // 3. The entry script.
  if (screen.entry) screen.entry();
}

}  // namespace engine
