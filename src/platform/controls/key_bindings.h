#pragma once
// Which keys play the game, for every back end: each key by its USB HID usage (what SDL's
// scancodes are) and by the name a browser gives it (KeyboardEvent.code), so a key sits under
// the same finger on every keyboard layout and in every back end.

#include <optional>
#include <string_view>

namespace platform {

enum class KeyRole { Left, Right, Up, Down, Fine, Fire, Back };

struct KeyBinding {
  int usage;
  std::string_view code;
  KeyRole role;
};

// The binding of a key by its HID usage, or null when the key plays no part.
const KeyBinding* bindingOfUsage(int usage);
// The binding of a key by its browser code, or null when the key plays no part.
const KeyBinding* bindingOfCode(std::string_view code);

}  // namespace platform
