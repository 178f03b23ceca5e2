#pragma once
// The JSON answers of the runner's queries: state, get, point, find, handlers and store.

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "platform/headless/headless_game.h"

namespace sim {

// Keys stay in the order the runner documents them.
using Json = nlohmann::ordered_json;

// A whole number as a JSON integer, any other finite number as it is, NaN or infinity as null.
Json number(double value);
// {"x", "y"} of a point.
Json pointJson(engine::Vec2 point);

// The game's state, then what the services recorded since the previous call (taken from them).
Json stateJson(platform::HeadlessGame& game);
// The node's properties, timeline, text, mask and children; null when the path is not present.
Json nodeJson(engine::Node& root, std::string_view path);
// A screen point on the node's drawn geometry near its centre; null when absent or undrawn.
Json drawnPointJson(engine::Node& root, std::string_view path);
// {"paths"}: every path whose last name is `name`, in tree order.
Json findJson(engine::Node& root, std::string_view name);
// The handler names by event kind of a node, of the display root ("root") or of the ad
// service ("ads"); null when the path is not present.
Json handlersJson(engine::Runtime& runtime, std::string_view path);
// The whole store, key by key, in the stored-value encoding.
Json storeJson(const engine::Store& store);

}  // namespace sim
