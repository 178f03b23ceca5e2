/*
 * Copies the text before freeing the buffer, so callers never hold JavaScript's pointer.
 */
#include "platform/web/js_string.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> takeJsString(char* utf8) {
  if (!utf8) return std::nullopt;
  std::string text(utf8);
  std::free(utf8);
  return text;
}

}  // namespace platform
