#pragma once
// How a scored stage stands towards its end, read off its own clips, for the artwork that must
// make way for the result panel or say how the stage ended.

#include "engine/node.h"

namespace assets::stages {

// Shots fired so far, by the shot counter's frame: 10 from the tenth shot on.
int shotsFired(const engine::Node& root);
// The result panel is on screen, or is moved there at the end of this tick: a pose that runs
// after the counter and the clock have advanced sees it coming before it is drawn.
bool resultPanelDue(const engine::Node& root);
// Ticks until the result panel comes, when the counter or the clock already runs towards it.
int ticksToResultPanel(const engine::Node& root);

}  // namespace assets::stages
