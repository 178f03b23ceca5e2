#pragma once
#include <string>

#include "engine/log.h"

namespace platform {

// The desktop's developer log: one line each on standard error.
class StderrLog final : public engine::Log {
 public:
  // Writes the line with a program prefix, so it stands out among SDL's own messages.
  void write(const std::string& line) override;
};

}  // namespace platform
