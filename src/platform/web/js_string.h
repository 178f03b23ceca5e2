#pragma once
// Strings that the page's JavaScript hands back: malloc'd UTF-8 that C++ takes over and frees.

#include <optional>
#include <string>

namespace platform {

// The text, freeing what JavaScript allocated; nothing for a null pointer.
std::optional<std::string> takeJsString(char* utf8);

}  // namespace platform
