#pragma once
#include <string>

namespace engine {

// The developer log: debug lines that are never shown to the player.
class Log {
 public:
  virtual ~Log() = default;
  virtual void write(const std::string& line) = 0;
};

}  // namespace engine
