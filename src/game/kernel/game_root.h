#pragma once
// GameRoot: the one object that is the game. It owns the state and every named handler, wires
// them onto the runtime by name, and moves between the screens of the artwork.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "engine/screens.h"
#include "game/kernel/game_state.h"
#include "game/kernel/handler_name.h"
#include "game/kernel/services.h"
#include "game/kernel/shot_view.h"
#include "game/save/save_data.h"

namespace game {

class GameRoot;

// What the game above the kernel plugs in: the handlers, the creation hooks of placed objects
// and each screen's entry script. The kernel calls them and knows none of them by name.
struct Wiring {
  void (*defineHandlers)(GameRoot& game) = nullptr;
  void (*attachHooks)(GameRoot& game) = nullptr;
  // The entry script of the screen with that number and label (empty for screens not wired).
  std::function<void()> (*entryScript)(GameRoot& game, int number, const std::string& label) = nullptr;
};

class GameRoot {
 public:
  GameRoot(engine::Runtime& runtime, Services services, const Wiring& wiring);
  // Takes the game's sink off the ad service, which may outlive it.
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // Enters the intro, whose entry script is the start-up.
  void launch();

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  SaveData& save() { return save_; }
  engine::Runtime& runtime() { return runtime_; }
  engine::ScreenDirector& screens() { return *screens_; }
  const Services& services() const { return services_; }

  // The placed object at a path from the root ("menu99/sensText"), or null when absent.
  engine::Node* find(std::string_view path);
  // The probe, the scene and its target, found on the first use in a tick. It keeps the nodes,
  // never their positions (the resolver moves the probe), and is found afresh on the next tick
  // and on entering a screen, so no pointer outlives the tick or its screen.
  const ShotView& shot();
  engine::Vec2 pointer() const { return runtime_.input().pointer(); }

  // Makes the screen with that label current (its entry script runs before this returns).
  void moveTo(const std::string& label);
  const std::string& screenLabel() const { return screens_->currentLabel(); }

  void playSound(std::string_view name);
  void log(const std::string& line);
  double random();

  // Every handler is defined once under its name; registration refers to it by that name.
  void define(HandlerName name, std::function<void()> fn);

  void addTick(HandlerName handler);
  void removeTick(HandlerName handler);
  // Object handlers; a path that is not present makes these do nothing, and `on` logs it: the
  // wiring means every object it names to be there, while `off` may find one already gone
  // with its screen.
  void on(std::string_view path, engine::EventKind kind, HandlerName handler);
  void off(std::string_view path, engine::EventKind kind, HandlerName handler);
  void onRoot(engine::EventKind kind, HandlerName handler);
  void offRoot(engine::EventKind kind, HandlerName handler);
  void onAd(engine::AdEventKind kind, HandlerName handler);
  void offAd(engine::AdEventKind kind, HandlerName handler);
  // The names of every defined handler, sorted.
  std::vector<std::string> definedNames() const;

 private:
  engine::Handler handler(HandlerName name);
  std::vector<engine::ScreenDef> screenDefs(const Wiring& wiring);

  engine::Runtime& runtime_;
  Services services_;
  GameState state_;
  SaveData save_;
  std::unordered_map<std::string, std::function<void()>> catalog_;
  std::unique_ptr<engine::ScreenDirector> screens_;
  ShotView shot_;
  long long shotTick_ = -1;  // the tick shot_ was found in; -1 for none
};

}  // namespace game
