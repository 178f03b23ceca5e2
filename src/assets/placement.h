#pragma once
// Placing the objects of one screen family: every object added over the same screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/screens.h"

namespace assets {

struct Placement {
  std::vector<engine::PlacedObjectDef>& defs;
  const std::vector<int>& span;

  // Adds the object that `build` makes over the span, stacked at z.
  void operator()(std::string name, std::function<engine::NodePtr()> build, int z) const {
    defs.push_back({std::move(name), std::move(build), span, z, {}});
  }
};

}  // namespace assets
