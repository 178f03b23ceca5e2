#pragma once
// Where the save lives by default: the user's data folder, as the XDG base directories say.

namespace platform {

// The XDG rules make a relative XDG_DATA_HOME invalid, to be ignored: the save would otherwise
// land wherever the game happened to be started from. Removes such a value from the
// environment, so the data folder falls back to ~/.local/share; an absolute one stays.
void ignoreRelativeXdgDataHome();

}  // namespace platform
