#pragma once
// The two scopes of a stage: the spotting-scope inset that shows the grouping, and on the
// long range the rifle scope that the whole scene is seen through.

#include "assets/stages/stage_art.h"
#include "engine/node.h"

namespace assets::stages {

// "mc_scene2": a sprite whose children stand in scene coordinates (the game adds the holes'
// copies there), holding a copy of the stage's target at its scene position; it is placed and
// scaled to centre the part that scores in the inset and clipped round by its child "scope2mask".
engine::NodePtr makeSpottingScope(const StageArt& stage);
// "scope2frame": the inset's rim, drawn above the inset and its holes.
engine::NodePtr makeSpottingScopeFrame();
// "player2" on the long range: the round scope opening, which the game makes the scene's mask.
engine::NodePtr makeRifleScope();
// "reticle1": what the rifle scope shows on top: the dark surround (open at the spotting scope),
// the scope's ring and its fine crosshair.
engine::NodePtr makeScopeReticle();

}  // namespace assets::stages
