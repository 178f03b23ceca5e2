#pragma once
// One game at a time on a save, as the desktop tells the player about it.

#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/store/sqlite/save_lock.h"

namespace platform {

// Takes the lock for the save at savePath into lock. False when another game holds it: the
// player is told in a message box and on stderr (through log), and this game should not start.
// A lock that cannot be taken at all (a read-only folder, where the save cannot be written
// either) is logged, and the game plays without it rather than claim that another one runs.
bool claimSave(const std::string& savePath, engine::Log& log, std::unique_ptr<SaveLock>& lock);

}  // namespace platform
