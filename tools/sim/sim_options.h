#pragma once
// The runner's command-line options.

#include <string>
#include <vector>

#include "platform/headless/headless_game.h"

namespace sim {

inline constexpr const char* kUsage = "marksman-sim [--store FILE] [--seed N] [--no-ads] [--no-vibration]";

// The headless options the arguments ask for; a CommandError for an unknown or incomplete one.
platform::HeadlessOptions parseOptions(const std::vector<std::string>& arguments);

}  // namespace sim
