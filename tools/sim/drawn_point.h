#pragma once
// Finding a screen point that lies on a node's drawn geometry: the test seam's (platform/seam).

#include "platform/seam/drawn_point.h"

namespace sim {

using platform::drawnPointNearCentre;

}  // namespace sim
