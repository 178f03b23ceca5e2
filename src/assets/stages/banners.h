#pragma once
// The cards a stage opens with: the start banner and, on a category's first stage, how to play.

#include "assets/stages/stage_art.h"
#include "engine/node.h"

namespace assets::stages {

// "timebanner1": a one-frame clip centred on the screen naming the stage, with the button
// "timestart1" that starts the clock; a gold-mark stage says so.
engine::NodePtr makeStartBanner(const StageArt& stage);
// "headbanner1": a one-frame clip above the start banner telling how to aim and shoot, with
// the button "timestart2" that puts it away.
engine::NodePtr makeHowToBanner();

}  // namespace assets::stages
