#pragma once
// The developer log on the web: the browser's console, only when the address asks for it
// (?log=1, or the test seam's ?test=1), as the desktop prints it only with --verbose. A
// player's console stays quiet.

#include <string>

#include "engine/log.h"

namespace platform {

class ConsoleLog final : public engine::Log {
 public:
  // Reads the page's address once: the log is shown or dropped for the page's whole life.
  ConsoleLog();
  // One console.log line, marked as the game's, when the log is shown.
  void write(const std::string& line) override;

 private:
  bool shown_;
};

}  // namespace platform
