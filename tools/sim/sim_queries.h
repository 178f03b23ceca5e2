#pragma once
// The JSON answers of the runner's queries: state, get, point, find, handlers and store. They
// are the test seam's (platform/seam), which the web page answers with too.

#include "platform/headless/headless_game.h"
#include "platform/seam/queries.h"

namespace sim {

using Json = platform::Json;
using platform::drawnPointJson;
using platform::findJson;
using platform::handlersJson;
using platform::nodeJson;
using platform::number;
using platform::pointJson;
using platform::storeJson;

// The game's state, then what the services recorded since the previous call (taken from them).
Json stateJson(platform::HeadlessGame& game);

}  // namespace sim
