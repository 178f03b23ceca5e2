#pragma once
// Why a save cannot be kept, in the words a player reads on screen (the log keeps the details).

#include <string>

namespace platform::sqlite {

// For an SQLite result code (extended or primary).
std::string wordsForResult(int code);
// For an errno value from a system call on the save's files.
std::string wordsForErrno(int error);

// A path that holds a file of another program, or a folder, a pipe or a device.
inline constexpr const char* kNotASaveWords =
    "The save's place holds a file that is not a Marksman save; it is left untouched.";
// The file was unreadable as this run began and is readable now, with progress the run never saw.
inline constexpr const char* kChangedWords = "The save on the disk changed while this game ran. Restart to play on it.";

}  // namespace platform::sqlite
