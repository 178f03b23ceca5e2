#pragma once
// A developer log that keeps its lines, so tests can see what a store or loader reported.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"

namespace testing_support {

class RecordingLog final : public engine::Log {
 public:
  void write(const std::string& line) override { lines.push_back(line); }

  bool mentions(const std::string& part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  std::vector<std::string> lines;
};

}  // namespace testing_support
