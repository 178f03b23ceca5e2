/*
 * Unsets XDG_DATA_HOME unless it starts with a slash, so an empty value goes too.
 */
#include "platform/desktop/data_folder.h"

#include <cstdlib>

namespace platform {

void ignoreRelativeXdgDataHome() {
  const char* value = std::getenv("XDG_DATA_HOME");
  if (value && value[0] != '/') ::unsetenv("XDG_DATA_HOME");
}

}  // namespace platform
