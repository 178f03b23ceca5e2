#pragma once
// Medals: a disc on a ribbon, in bronze, silver, gold, or an empty slot for none.

#include <string>

#include "engine/node.h"

namespace assets {

enum class MedalTier { None, Bronze, Silver, Gold };

struct MedalDef {
  std::string name = {};
  MedalTier tier = MedalTier::Gold;
  double x = 0, y = 0;  // the disc's centre
  double radius = 24;
};

// A sprite whose disc is centred on its origin, the ribbon rising above it.
engine::NodePtr makeMedal(const MedalDef& def);

}  // namespace assets
