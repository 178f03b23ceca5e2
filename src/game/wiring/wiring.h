#pragma once
// Where the subsystems plug into GameRoot: their handler definitions, the creation hooks of
// placed objects, and the entry script of each screen.

#include <functional>
#include <string>

namespace game {

class GameRoot;

// Defines every named handler of every subsystem.
void defineAllHandlers(GameRoot& game);
// Hooks that run when a placed object is created (an object's own first-frame action).
void attachObjectHooks(GameRoot& game);
// The entry script of the screen with that number and label (empty for screens not wired).
std::function<void()> entryScript(GameRoot& game, int number, const std::string& label);

}  // namespace game
