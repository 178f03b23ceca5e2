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

engine::NodePtr makeIndoorBackdrop();
engine::NodePtr makeIndoorScene(const StageArt& stage);
engine::NodePtr makeDuskBackdrop();
engine::NodePtr makeDuskScene(const StageArt& stage);
engine::NodePtr makeValleyBackdrop();
engine::NodePtr makeValleyScene(const StageArt& stage);

}  // namespace assets::stages
