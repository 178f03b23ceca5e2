#include "platform/store/sqlite/private_folders.h"

#include <sys/stat.h>

#include <system_error>

namespace platform {

void makePrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path built;
  for (const auto& part : folder) {
    built /= part;
    std::error_code error;
    if (std::filesystem::exists(built, error) || error) continue;
    // mkdir's mode passes through the umask, which may take the owner's own rights away.
    if (::mkdir(built.c_str(), 0700) == 0) ::chmod(built.c_str(), 0700);
  }
}

}  // namespace platform
