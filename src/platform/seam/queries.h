#pragma once
// The JSON answers of the test seam's queries: state, get, point, find, target, handlers and
// store.
// marksman-sim and the web page's window.marksman both answer through these.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "game/kernel/game_root.h"

namespace platform {

// Keys stay in the order the seam documents them.
using Json = nlohmann::ordered_json;

// What the services were asked to do since the previous state query.
struct ServiceActivity {
  std::vector<std::string> sounds;
  std::vector<int> vibrations;
  std::vector<std::string> log;
  std::vector<std::string> adCalls;
};

// A whole number as a JSON integer, any other finite number as it is, NaN or infinity as null.
Json number(double value);
// {"x", "y"} of a point.
Json pointJson(engine::Vec2 point);

// The game's state (the volume read from its sound service), then the services' activity.
Json stateJson(game::GameRoot& game, ServiceActivity activity);
// The node's properties, timeline, text, mask and children; null when the path is not present.
Json nodeJson(engine::Node& root, std::string_view path);
// A screen point on the node's drawn geometry near its centre; null when absent or undrawn.
Json drawnPointJson(engine::Node& root, std::string_view path);
// {"paths"}: every path whose last name is `name`, in tree order.
Json findJson(engine::Node& root, std::string_view name);
// {"path"}: the object a touch at the screen point reaches ("root" when only the display root
// takes it); null off the logical screen, where a touch reaches nothing.
Json targetJson(engine::Runtime& runtime, engine::Vec2 point);
// The handler names by event kind of a node, of the display root ("root") or of the ad
// service ("ads"); null when the path is not present.
Json handlersJson(engine::Runtime& runtime, std::string_view path);
// The whole store, key by key, in the stored-value encoding.
Json storeJson(const engine::Store& store);

}  // namespace platform
