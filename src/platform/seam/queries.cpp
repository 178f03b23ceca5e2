/*
 * Answers questions about the running game as JSON: a snapshot of its state, one node in detail,
 * what lies at a point, which handlers are attached, and what is stored. Nodes are looked up by
 * path from the runtime's root, and one that is not found answers null instead of failing.
 * Coordinates and other measures pass through number(), so they come out in one form everywhere.
 */
#include "platform/seam/queries.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "assets/object_names.h"
#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/input.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "platform/seam/drawn_point.h"
#include "platform/store/json/store_json.h"

namespace platform {

namespace {

// Beyond 2^53 a double no longer holds every whole number, so an integer would claim too much.
constexpr double kLargestExactWhole = 9007199254740992.0;

// Pairs each event kind with its key in the answer. A kind without a row here is silently left out
// of handlersJson.
constexpr std::array<std::pair<engine::EventKind, const char*>, 5> kNodeHandlerKeys = {{
    {engine::EventKind::Press, "press"},
    {engine::EventKind::Release, "release"},
    {engine::EventKind::ReleaseOutside, "releaseOutside"},
    {engine::EventKind::Click, "click"},
    {engine::EventKind::Tap, "tap"},
}};

constexpr std::array<std::pair<engine::AdEventKind, const char*>, 4> kAdHandlerKeys = {{
    {engine::AdEventKind::ReceivedAd, "receivedAd"},
    {engine::AdEventKind::Rewarded, "rewarded"},
    {engine::AdEventKind::VideoStarted, "videoStarted"},
    {engine::AdEventKind::VideoClosed, "videoClosed"},
}};

// Gives the node's own x and y as stored, with no parent's transform applied, unlike the screen
// bounds in nodeJson.
Json positionOf(const engine::Node* node) {
  if (!node) return nullptr;
  return pointJson({node->x, node->y});
}

Json boundsJson(const engine::Rect& r) {
  if (r.empty) return nullptr;
  return Json::array({number(r.x), number(r.y), number(r.width), number(r.height)});
}

Json maskJson(const engine::Node& node, const engine::Node& root) {
  const engine::Node* mask = node.mask();
  if (!mask) return nullptr;
  const std::string path = engine::pathOf(*mask, root);
  // A mask that stands outside the display tree has no path to name.
  return path.empty() ? Json(nullptr) : Json(path);
}

// Starts as an explicit array so that a node without children answers [] and not null.
Json childNames(const engine::Node& node) {
  Json names = Json::array();
  for (const engine::NodePtr& child : node.children()) names.push_back(child->name);
  return names;
}

}  // namespace

// JSON has no NaN or infinity, so those become null. Whole values are written as integers, 3.0 as
// 3, while 2.5 stays a double. The size check also keeps the cast within what int64 can hold.
Json number(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (std::trunc(value) == value && std::fabs(value) <= kLargestExactWhole) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

Json pointJson(engine::Vec2 point) { return {{"x", number(point.x)}, {"y", number(point.y)}}; }

// The keys are the names readers of the answer look for and need not match the fields: "radius"
// carries knobTravel. Renaming a field is harmless, renaming a key is not. `activity` is taken by
// value so its lists can be moved into the answer.
Json stateJson(game::GameRoot& game, ServiceActivity activity) {
  const game::GameState& state = game.state();
  engine::Node& root = game.runtime().root();
  const engine::Sound* sound = game.services().sound;
  Json j;
  j["screen"] = game.screenLabel();
  j["screenNumber"] = game.screens().current();
  j["tickList"] = game.runtime().tickList().names();
  j["cpuScore"] = state.stageScore;
  j["aim"] = positionOf(engine::findPath(root, assets::names::kAimPoint));
  j["probe"] = positionOf(engine::findPath(root, assets::names::kProbe));
  j["isDragging"] = state.dragging;
  j["radius"] = state.knobTravel;
  j["speedSensX"] = state.aimDivisorX;
  j["speedSensY"] = state.aimDivisorY;
  // The sound service may be absent, and a null volume tells that apart from a volume of 0.
  j["volume"] = sound ? number(sound->volume()) : Json(nullptr);
  j["holes"] = state.holes.size();
  j["timerCount2"] = number(state.timedRunMs);
  j["sounds"] = std::move(activity.sounds);
  j["vibrations"] = std::move(activity.vibrations);
  j["log"] = std::move(activity.log);
  j["adCalls"] = std::move(activity.adCalls);
  return j;
}

Json nodeJson(engine::Node& root, std::string_view path) {
  engine::Node* node = engine::findPath(root, path);
  if (!node) return nullptr;
  const engine::Clip* clip = engine::asClip(node);
  const engine::Text* text = engine::asText(node);
  Json j;
  j["path"] = std::string(path);
  j["x"] = number(node->x);
  j["y"] = number(node->y);
  j["scaleX"] = number(node->scaleX);
  j["scaleY"] = number(node->scaleY);
  j["rotation"] = number(node->rotation);
  j["alpha"] = number(node->alpha);
  j["visible"] = node->visible;
  j["width"] = number(engine::width(*node));
  j["height"] = number(engine::height(*node));
  j["bounds"] = boundsJson(engine::screenBounds(*node));
  // Clip and text fields are written as null for other kinds of node, so each node found answers
  // with the same keys.
  j["frame"] = clip ? Json(clip->currentFrame()) : Json(nullptr);
  j["totalFrames"] = clip ? Json(clip->totalFrames()) : Json(nullptr);
  j["playing"] = clip ? Json(clip->isPlaying()) : Json(nullptr);
  j["text"] = text ? Json(text->text) : Json(nullptr);
  j["mask"] = maskJson(*node, root);
  j["children"] = childNames(*node);
  return j;
}

// Null has two meanings here: no node at that path, or a node with no drawn point on the search
// grid.
Json drawnPointJson(engine::Node& root, std::string_view path) {
  const engine::Node* node = engine::findPath(root, path);
  if (!node) return nullptr;
  const auto point = drawnPointNearCentre(*node);
  return point ? pointJson(*point) : Json(nullptr);
}

Json findJson(engine::Node& root, std::string_view name) { return {{"paths", engine::findAllPaths(root, name)}}; }

Json targetJson(engine::Runtime& runtime, engine::Vec2 point) {
  engine::Node& root = runtime.root();
  const engine::Node* target = runtime.input().targetAt(point);
  if (!target) return nullptr;
  // The root is recognised by address and named outright, as paths are counted from it.
  return {{"path", target == &root ? std::string("root") : engine::pathOf(*target, root)}};
}

Json handlersJson(engine::Runtime& runtime, std::string_view path) {
  Json j;
  // "ads" is taken before the lookup, so a node with that very path cannot be asked about here.
  // Each key of the table is written whether or not a handler is attached.
  if (path == "ads") {
    for (const auto& [kind, key] : kAdHandlerKeys) j[key] = runtime.adHandlers(kind).names();
    return j;
  }
  engine::Node* node = engine::findPath(runtime.root(), path);
  if (!node) return nullptr;
  for (const auto& [kind, key] : kNodeHandlerKeys) j[key] = node->handlers(kind).names();
  return j;
}

Json storeJson(const engine::Store& store) { return platform::storeToJson(store); }

}  // namespace platform
