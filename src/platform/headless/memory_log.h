#pragma once
// The headless developer log: lines are kept in memory for the runner's state answers.

#include <string>
#include <vector>

#include "engine/log.h"

namespace platform {

class MemoryLog final : public engine::Log {
 public:
  // With echo set, every line is also written to stderr as it arrives.
  explicit MemoryLog(bool echo = false) : echo_(echo) {}

  void write(const std::string& line) override;
  // Turns the copy to stderr on or off for later lines.
  void setEcho(bool echo) { echo_ = echo; }

  // The lines written since the previous take, in order; the record starts empty again.
  std::vector<std::string> takeLines();

 private:
  std::vector<std::string> lines_;
  bool echo_;
};

}  // namespace platform
