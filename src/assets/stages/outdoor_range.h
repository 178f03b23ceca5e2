#pragma once
// The sunny outdoor range: a parallax sky and a scene with one target on the grass.

#include <string>

#include "assets/kit/target.h"
#include "engine/node.h"

namespace assets {

// "backpic": sky, sun, clouds, mountains and tree line, 2000 x 1300 from (0, 0); it moves at
// two thirds of the scene's speed, so it needs less room than the scene.
engine::NodePtr makeOutdoorBackdrop();
// "mc_scene": exactly 2200 x 1462.5 from (0, 0), clear above the berm so the backdrop shows;
// child "mc_in" holds the target.
engine::NodePtr makeOutdoorScene(const TargetDef& target, const std::string& distance = "25 m");

}  // namespace assets
