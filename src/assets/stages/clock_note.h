#pragma once
// A line the options panel shows while it is open on a scored stage: the stage clock does not
// stop for it. The panel is one object for every screen, so the line belongs to the stage and
// follows the panel wherever the game moves it; it takes no input.

#include "engine/node.h"

namespace assets::stages {

engine::NodePtr makePanelClockNote();

}  // namespace assets::stages
