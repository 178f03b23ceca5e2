/*
 * Turns the arguments into one command and acts on it. Help and version print to stdout and exit
 * with 0, a refusal goes to stderr, and only Play leaves the switch to create the app and run it.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/desktop/desktop_app.h"
#include "platform/desktop/desktop_options.h"

namespace {

// Arguments the game cannot read, as the runner and the usual tools answer them.
constexpr int kExitBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
  const platform::DesktopCommand command =
      platform::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.action) {
    case platform::DesktopCommand::Action::ShowHelp:
      std::cout << platform::desktopHelp();
      return 0;
    case platform::DesktopCommand::Action::ShowVersion:
      std::cout << platform::desktopVersion() << '\n';
      return 0;
    case platform::DesktopCommand::Action::Refuse:
      std::cerr << "marksman: " << command.error << '\n';
      return kExitBadArguments;
    case platform::DesktopCommand::Action::Play:
      break;
  }
  const auto app = platform::DesktopApp::create(command.options);
  // A null app exits with 1, so a failed start can be told from refused arguments.
  return app ? app->run() : 1;
}
