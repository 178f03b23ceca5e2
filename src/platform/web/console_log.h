#pragma once
// The developer log on the web: the browser's console.

#include <string>

#include "engine/log.h"

namespace platform {

class ConsoleLog final : public engine::Log {
 public:
  // One console.log line, marked as the game's.
  void write(const std::string& line) override;
};

}  // namespace platform
