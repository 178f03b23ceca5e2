#pragma once
// Which way a path runs, and the same path run the other way: masks made of several shapes
// join (rather than cut holes) only when every shape runs the same way round.

#include <vector>

#include "engine/path.h"

namespace engine {

// The same subpaths traced the other way round; a fill or a clip sees the same area.
std::vector<PathCommand> reversedCommands(const Path& path);
// Twice the signed area of the flattened path; positive when it runs clockwise on screen.
double signedArea(const Path& path);

}  // namespace engine
