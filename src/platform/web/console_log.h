#pragma once
// The developer log on the web: the browser's console.

#include <string>

#include "engine/log.h"

namespace platform {

class ConsoleLog final : public engine::Log {
 public:
  void write(const std::string& line) override;
};

}  // namespace platform
