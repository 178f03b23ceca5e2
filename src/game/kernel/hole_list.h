#pragma once
// The run's holes: how many were made since launch and the ones still in a scene. A hole whose
// scene went is forgotten, so a long session does not keep every dead hole's memory.

#include <cstddef>
#include <vector>

#include "engine/node.h"

namespace game {

class HoleList {
 public:
  void push_back(const engine::NodeRef& hole);
  // Every hole made since launch.
  std::size_t size() const { return made_; }
  bool empty() const { return made_ == 0; }
  void clear();
  // The holes still alive, oldest first.
  std::vector<engine::NodePtr> live() const;

 private:
  std::size_t made_ = 0;
  std::vector<engine::NodeRef> held_;
  // The held count at which the dead are next swept out: twice the living after each sweep,
  // so the sweeps cost a constant share of the pushes.
  std::size_t sweepAt_ = kFirstSweep;
  static constexpr std::size_t kFirstSweep = 32;
};

}  // namespace game
