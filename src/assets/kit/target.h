#pragma once
// The range target: a card and face carrying the scoring rings and statistics regions by name.

#include <string>

#include "assets/object_names.h"
#include "engine/node.h"

namespace assets {

struct TargetDef {
  std::string name = names::kTarget;
  double x = 0, y = 0;  // the centre of the rings
  double radius = 130;  // the outer edge of the scoring ring bod7
};

// A sprite with the rings bod7, bod8, bod9, bod10 (annuli, bod10 the bull) and, over them,
// gbod9 and gbod10 (the 9 ring and the bull again, drawn clear) and the statistics regions
// stat1 (the whole scoring face) and stat2 (the bull), both clear.
engine::NodePtr makeTarget(const TargetDef& def);

}  // namespace assets
