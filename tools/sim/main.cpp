// marksman-sim: runs the game on the headless back end from a script read on standard input.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "sim_options.h"
#include "sim_session.h"

namespace {

// A script that cannot run as written.
constexpr int kExitBadScript = 2;
// The game itself failed while running a command that was well formed.
constexpr int kExitGameFailure = 1;

void answer(const std::string& line) {
  // Flushed at once so a driver reading answers through a pipe never waits on a buffer.
  std::cout << line << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  platform::HeadlessOptions options;
  try {
    options = sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const sim::CommandError& error) {
    answer(sim::SimResult::error(error.what()).line());
    return kExitBadScript;
  }
  try {
    sim::SimSession session(options);
    std::string line;
    while (std::getline(std::cin, line)) {
      const sim::SimResult result = session.execute(line);
      if (result.kind != sim::SimResult::Kind::Nothing) answer(result.line());
      if (result.isError()) return kExitBadScript;
    }
  } catch (const platform::SaveInUse& busy) {
    answer(sim::SimResult::error(busy.what()).line());
    return kExitBadScript;
  } catch (const std::exception& failure) {
    answer(sim::SimResult::error(std::string("the game failed: ") + failure.what()).line());
    return kExitGameFailure;
  }
  return 0;
}
