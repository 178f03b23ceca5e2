#pragma once
// The folders a save lives in are the player's alone.

#include <filesystem>

namespace platform {

// Makes the missing folders of folder, each readable and writable by its owner only, whatever
// the umask; folders already there are left as they are.
void makePrivateFolders(const std::filesystem::path& folder);

}  // namespace platform
