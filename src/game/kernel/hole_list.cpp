/*
 * Holds weak references to holes and sweeps the expired ones out in batches as new ones are
 * pushed, while the made count keeps rising until a clear.
 */
#include "game/kernel/hole_list.h"

#include <algorithm>

namespace game {

void HoleList::push_back(const engine::NodeRef& hole) {
  ++made_;
  if (held_.size() >= sweepAt_) {
    std::erase_if(held_, [](const engine::NodeRef& h) { return h.expired(); });
    // With 50 left alive the next sweep waits for 100 held; with 5 left the floor of 32 applies.
    sweepAt_ = std::max(kFirstSweep, 2 * held_.size());
  }
  held_.push_back(hole);
}

void HoleList::clear() {
  made_ = 0;
  held_.clear();
  held_.shrink_to_fit();
  sweepAt_ = kFirstSweep;
}

std::vector<engine::NodePtr> HoleList::live() const {
  std::vector<engine::NodePtr> out;
  for (const engine::NodeRef& h : held_) {
    if (engine::NodePtr hole = h.lock()) out.push_back(std::move(hole));
  }
  return out;
}

}  // namespace game
