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
#include "game/kernel/handler_name.h"
#include "game/save/save_data.h"
#include "game/shell/game_state.h"
#include "game/shell/services.h"

namespace game {

class GameRoot {
 public:
  GameRoot(engine::Runtime& runtime, Services services);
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
  engine::Vec2 pointer() const { return runtime_.input().pointer(); }

  // Makes the screen with that label current (its entry script runs before this returns).
  void moveTo(const std::string& label);
  const std::string& screenLabel() const { return screens_->currentLabel(); }

  void playSound(const std::string& name);
  void log(const std::string& line);
  double random();

  // Every handler is defined once under its name; registration refers to it by that name.
  void define(HandlerName name, std::function<void()> fn);
  // Every name defined so far, in no particular order.
  std::vector<std::string> definedNames() const;

  void addTick(HandlerName handler);
  void removeTick(HandlerName handler);
  // Object handlers; a path that is not present makes these do nothing.
  void on(std::string_view path, engine::EventKind kind, HandlerName handler);
  void off(std::string_view path, engine::EventKind kind, HandlerName handler);
  void onRoot(engine::EventKind kind, HandlerName handler);
  void offRoot(engine::EventKind kind, HandlerName handler);
  void onAd(engine::AdEventKind kind, HandlerName handler);
  void offAd(engine::AdEventKind kind, HandlerName handler);

 private:
  engine::Handler handler(HandlerName name);
  std::vector<engine::ScreenDef> screenDefs();

  engine::Runtime& runtime_;
  Services services_;
  GameState state_;
  SaveData save_;
  std::unordered_map<std::string, std::function<void()>> catalog_;
  std::unique_ptr<engine::ScreenDirector> screens_;
};

}  // namespace game
