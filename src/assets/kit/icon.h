#pragma once
// Pictograms drawn as geometry, so they stay sharp at any size: play, close, arrows, gear...

#include <vector>

#include "engine/node.h"

namespace assets {

enum class Icon { None, Play, Close, Back, Plus, Minus, Home, Gear, Person, Target, Check };

// The icon centred on (cx, cy), `size` across.
std::vector<engine::DrawItem> iconItems(Icon icon, double cx, double cy, double size, engine::Color color);

}  // namespace assets
