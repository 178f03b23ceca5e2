/*
 * Keeps the named handlers in a catalogue and connects the game to the runtime, the screens and
 * the services. Registration looks a name up and passes on a copy of its function, while removal
 * needs only the name. Each service may be absent: sounds and log lines are then dropped, random
 * gives 0 and no ad sink is installed.
 */
#include "game/kernel/game_root.h"

#include <algorithm>

#include "assets/catalog/placed_objects.h"
#include "assets/object_names.h"
#include "assets/screen_numbers.h"
#include "engine/node_path.h"
#include "game/kernel/object_paths.h"

namespace game {

GameRoot::GameRoot(engine::Runtime& runtime, Services services, const Wiring& wiring)
    : runtime_(runtime), services_(services) {
  // Runs while screens_ is still null, so defineHandlers may fill the catalogue but must not use
  // screens(). Hooks are attached after the director exists because they register with it.
  if (wiring.defineHandlers) wiring.defineHandlers(*this);
  screens_ = std::make_unique<engine::ScreenDirector>(runtime_.root(), screenDefs(wiring), assets::placedObjects());
  if (wiring.attachHooks) wiring.attachHooks(*this);
  if (services_.ads) {
    // The event is captured by value, since delivery is deferred and the sink's reference need not
    // outlast this call.
    services_.ads->setEventSink(
        [this](const engine::AdEvent& event) { runtime_.defer([this, event] { runtime_.deliverAdEvent(event); }); });
  }
}

GameRoot::~GameRoot() {
  if (services_.ads) services_.ads->setEventSink(nullptr);
}

std::vector<engine::ScreenDef> GameRoot::screenDefs(const Wiring& wiring) {
  std::vector<engine::ScreenDef> defs;
  for (const assets::ScreenSlot& slot : assets::screenSlots()) {
    std::function<void()> entry;
    if (wiring.entryScript) entry = wiring.entryScript(*this, slot.number, slot.label);
    defs.push_back({slot.number, slot.label, std::move(entry)});
  }
  return defs;
}

void GameRoot::launch() {
  shotTick_ = -1;
  screens_->enter(assets::screen::kIntro);
}

engine::Node* GameRoot::find(std::string_view path) { return engine::findPath(runtime_.root(), path); }

const ShotView& GameRoot::shot() {
  // A second call in tick 40 reuses the first result, nulls included; a call in tick 41 searches
  // again.
  if (shotTick_ != runtime_.ticks()) {
    shot_ = {find(assets::names::kProbe), find(assets::names::kScene), find(paths::kTarget)};
    shotTick_ = runtime_.ticks();
  }
  return shot_;
}

void GameRoot::moveTo(const std::string& label) {
  // Cleared before the move, because the entry script runs inside it and may ask for the shot in
  // the same tick.
  shotTick_ = -1;
  if (!screens_->moveTo(label)) log("No screen is labelled " + label);
}

void GameRoot::playSound(std::string_view name) {
  if (services_.sound) services_.sound->play(std::string(name));
}

void GameRoot::log(const std::string& line) {
  if (services_.log) services_.log->write(line);
}

double GameRoot::random() { return services_.random ? services_.random->next() : 0.0; }

// Defining a name again replaces its function, but earlier registrations keep the copy they were
// given.
void GameRoot::define(HandlerName name, std::function<void()> fn) { catalog_[name.str()] = std::move(fn); }

std::vector<std::string> GameRoot::definedNames() const {
  std::vector<std::string> names;
  names.reserve(catalog_.size());
  for (const auto& entry : catalog_) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

engine::Handler GameRoot::handler(HandlerName name) {
  const auto it = catalog_.find(name.str());
  if (it != catalog_.end()) return {name.str(), it->second};
  // The wiring names only defined handlers; a slip shows in the log instead of failing later.
  log("No handler is defined under the name " + name.str());
  // The empty function still carries the name, so a later removal by name works as for a defined
  // handler.
  return {name.str(), [] {}};
}

void GameRoot::addTick(HandlerName name) { runtime_.tickList().add(handler(name)); }
void GameRoot::removeTick(HandlerName name) { runtime_.tickList().remove(name.str()); }

void GameRoot::on(std::string_view path, engine::EventKind kind, HandlerName name) {
  if (engine::Node* node = find(path)) {
    // The path is resolved once, here: the handler sits on this node and does not follow the path
    // to a later one.
    node->handlers(kind).add(handler(name));
  } else {
    log("No object at " + std::string(path) + " takes the handler " + name.str());
  }
}

void GameRoot::off(std::string_view path, engine::EventKind kind, HandlerName name) {
  if (engine::Node* node = find(path)) node->handlers(kind).remove(name.str());
}

void GameRoot::onRoot(engine::EventKind kind, HandlerName name) { runtime_.root().handlers(kind).add(handler(name)); }

void GameRoot::offRoot(engine::EventKind kind, HandlerName name) { runtime_.root().handlers(kind).remove(name.str()); }

void GameRoot::onAd(engine::AdEventKind kind, HandlerName name) { runtime_.adHandlers(kind).add(handler(name)); }

void GameRoot::offAd(engine::AdEventKind kind, HandlerName name) { runtime_.adHandlers(kind).remove(name.str()); }

}  // namespace game
