#pragma once
// The backdrops and scenes of the four scored categories, one builder each, driven by the
// stage's descriptor.

#include "assets/stages/stage_art.h"
#include "engine/node.h"

namespace assets::stages {

// "backpic" of the category: standing at the negated aim point over 1.5, it fills the view at
// every aim point inside the category's bounds.
engine::NodePtr makeBackdrop(int category);
// "mc_scene" of the stage: exactly its category's resting size from (0, 0), the target "t1"
// inside "mc_in" with its bull where the crosshair looks when the aim starts.
engine::NodePtr makeStageScene(const StageArt& stage);

// The indoor range's ceiling, seen between the overhead baffles.
engine::NodePtr makeIndoorBackdrop();
// The indoor lane: baffles and lamps, the block wall, the rubber trap and the target on its carrier.
engine::NodePtr makeIndoorScene(const StageArt& stage);
// The dusk sky: stars, the low sun and the hills against it.
engine::NodePtr makeDuskBackdrop();
// The range at dusk: the berm, the lamps and their pools of light on the grass.
engine::NodePtr makeDuskScene(const StageArt& stage);
// The mountains beyond the valley.
engine::NodePtr makeValleyBackdrop();
// The valley seen through the scope: ridges, forests, a river and the far target on its mound.
engine::NodePtr makeValleyScene(const StageArt& stage);

}  // namespace assets::stages
