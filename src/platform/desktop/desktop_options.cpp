#include "platform/desktop/desktop_options.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/store/sqlite/save_file.h"

#ifndef MARKSMAN_VERSION
#define MARKSMAN_VERSION "unknown"
#endif

namespace platform {
namespace {

constexpr const char* kTryHelp = "; try marksman --help";

// A failed read, as the command that refuses it.
DesktopCommand refuse(std::string error) {
  DesktopCommand command;
  command.action = DesktopCommand::Action::Refuse;
  command.error = std::move(error) + kTryHelp;
  return command;
}

// The option's name and, when written "--name=value", its value.
struct Word {
  std::string name;
  std::optional<std::string> value;
};

Word split(const std::string& argument) {
  const size_t equals = argument.find('=');
  if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The file an option names; an error when it names none or a folder, which the game could only
// fail on later, far from the typo.
std::optional<std::string> fileProblem(const std::string& option, const std::string& path, bool regularOnly) {
  if (path.empty()) return option + " needs a file name";
  std::error_code error;
  const auto type = std::filesystem::status(path, error).type();
  if (type == std::filesystem::file_type::not_found) {
    // A save that cannot be made would leave the game playing in memory, and the progress lost.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
      return option + " names a file in \"" + folder.string() + "\", and there is no such folder";
    }
    return std::nullopt;
  }
  if (error) return std::nullopt;
  if (type == std::filesystem::file_type::directory) return option + " names the folder \"" + path + "\", not a file";
  // A damaged save is moved aside, which a device or a pipe must never be.
  if (regularOnly && type != std::filesystem::file_type::regular) {
    return option + " must name a save file, and \"" + path + "\" is not one";
  }
  if (const auto why = regularOnly ? sqlite::notASave(path) : std::nullopt) {
    return option + " names \"" + path + "\", which is no Marksman save (" + *why + "); it is left as it is";
  }
  return std::nullopt;
}

}  // namespace

DesktopCommand parseDesktopOptions(const std::vector<std::string>& arguments) {
  DesktopCommand command;
  DesktopOptions& options = command.options;
  bool help = false;
  bool version = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const Word word = split(arguments[i]);
    const bool takesFile = word.name == "--save" || word.name == "--frame-stats";
    if (!takesFile && word.value) return refuse("option " + word.name + " takes no value");
    std::string file;
    if (takesFile) {
      if (word.value) {
        file = *word.value;
      } else if (i + 1 < arguments.size()) {
        file = arguments[++i];
      } else {
        return refuse("option " + word.name + " needs a file name");
      }
      if (const auto problem = fileProblem(word.name, file, word.name == "--save")) return refuse(*problem);
    }

    if (word.name == "--help" || word.name == "-h") {
      help = true;
    } else if (word.name == "--version") {
      version = true;
    } else if (word.name == "--fullscreen") {
      options.fullscreen = true;
    } else if (word.name == "--verbose") {
      options.verbose = true;
    } else if (word.name == "--save") {
      options.savePath = file;
    } else if (word.name == "--frame-stats") {
      options.frameStatsPath = file;
    } else if (word.name.rfind("-", 0) == 0) {
      return refuse("unknown option \"" + word.name + "\"");
    } else {
      return refuse("marksman takes options only, and \"" + word.name + "\" is none");
    }
  }
  // Asking for help wins over everything else, as it does for the usual tools.
  if (help) {
    command.action = DesktopCommand::Action::ShowHelp;
  } else if (version) {
    command.action = DesktopCommand::Action::ShowVersion;
  }
  return command;
}

std::string desktopHelp() {
  return "Usage: marksman [OPTION]...\n"
         "Marksman, a shooting-range game: aim, fire, earn medals.\n"
         "\n"
         "  --fullscreen        start in fullscreen (F11 or Alt+Enter switches, Escape leaves)\n"
         "  --save FILE         keep the save in FILE instead of the user's data folder\n"
         "  --verbose           show the developer log on the terminal\n"
         "  --frame-stats FILE  write a line of frame statistics to FILE each second\n"
         "  -h, --help          show this help and exit\n"
         "  --version           show the version and exit\n";
}

std::string desktopVersion() { return std::string("marksman ") + MARKSMAN_VERSION; }

}  // namespace platform
