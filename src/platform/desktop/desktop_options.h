#pragma once
// The desktop game's command line.

#include <string>
#include <vector>

namespace platform {

// How the player asked the game to run.
struct DesktopOptions {
  bool fullscreen = false;
  // Empty: the save in the user's data folder.
  std::string savePath;
  // The developer log on the terminal as well.
  bool verbose = false;
  // Empty: no frame timings are written.
  std::string frameStatsPath;
};

// What the arguments ask for: to play, to print the help or the version, or nothing, as they
// could not be read.
struct DesktopCommand {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  DesktopOptions options;
  // For Refuse: what was wrong, in words the player can act on.
  std::string error;
};

// Reads the arguments after the program's name; "--save FILE" and "--save=FILE" both work.
DesktopCommand parseDesktopOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string desktopHelp();
// The line --version prints.
std::string desktopVersion();

}  // namespace platform
