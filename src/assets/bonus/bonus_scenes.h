#pragma once
// The scenes and backdrops of the four bonus stages, and the scope of the long shot.
//
// Each scene's bounds are exactly its resting size from (0, 0), which the pulse relies on, and
// every target stands where the crosshair reaches it within the stage's aim bounds.

#include "assets/bonus/bonus_scene_sizes.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets {

// "backpic": the farm in the afternoon (stages 1 and 2) or at dusk (stage 3), big enough for
// the backdrop's slower follow over the whole aim range.
engine::NodePtr makeFarmBackdrop(bool dusk);
// "backpic" of the long shot: the dark inside of the scope.
engine::NodePtr makeScopeBackdrop();
// "mc_scene" of a bonus stage (1 to 4), standing where its aim start puts it.
engine::NodePtr makeBonusScene(int stage);
// "player2" of the long shot: the round scope the scene shows through (it is the mask).
engine::NodePtr makeScopeMask();
// "scope_rim": the dark housing around the scope's glass.
engine::NodePtr makeScopeRim();
// "scope_reticle": the scope's crosshair, drawn on top since a mask is never drawn.
engine::NodePtr makeScopeReticle();

}  // namespace assets
