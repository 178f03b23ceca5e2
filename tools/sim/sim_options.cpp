/*
 * Turns the runner's arguments into HeadlessOptions in one pass from left to right, starting from
 * the defaults. The store path is checked here, before a game is built on it, and the first
 * argument refused ends the parse with a CommandError. A repeated option replaces its earlier
 * value.
 */
#include "sim_options.h"

#include <filesystem>
#include <system_error>

#include "command_line.h"
#include "platform/store/sqlite/save_file.h"

namespace sim {

namespace {

// Moves index onto the value so the caller's loop steps past it: for "--seed 7 --no-ads" index
// goes from 0 to 1, and the loop goes on at 2.
const std::string& valueOf(const std::vector<std::string>& arguments, size_t& index) {
  if (index + 1 >= arguments.size()) {
    throw CommandError("option " + arguments[index] + " needs a value; usage: " + kUsage);
  }
  return arguments[++index];
}

}  // namespace

platform::HeadlessOptions parseOptions(const std::vector<std::string>& arguments) {
  platform::HeadlessOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--store") {
      options.storePath = valueOf(arguments, i);
      // An empty name would silently mean the store in memory.
      if (options.storePath.empty()) throw CommandError("--store needs a file name");
      // A damaged save is moved aside; a folder or a device named by mistake must not be.
      std::error_code error;
      const auto type = std::filesystem::status(options.storePath, error).type();
      // A missing file passes, as a store may be new. If the type cannot be read, the decision
      // falls to notASave.
      if (!error && type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        throw CommandError("--store must name a save file, and \"" + options.storePath + "\" is not one");
      }
      if (const auto why = platform::sqlite::notASave(options.storePath)) {
        throw CommandError("--store names \"" + options.storePath + "\", which is no Marksman save (" + *why +
                           "); it is left as it is");
      }
    } else if (option == "--seed") {
      options.seed = parseSeed(valueOf(arguments, i));
    } else if (option == "--no-ads") {
      options.ads = false;
    } else if (option == "--no-vibration") {
      options.vibration = false;
    } else {
      throw CommandError("unknown option \"" + option + "\"; usage: " + kUsage);
    }
  }
  return options;
}

}  // namespace sim
