/*
 * Appends lines to a list that takeLines moves out whole, leaving an empty one; echoing does not
 * affect what is kept.
 */
#include "platform/headless/memory_log.h"

#include <cstdio>
#include <utility>

namespace platform {

void MemoryLog::write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> MemoryLog::takeLines() { return std::exchange(lines_, {}); }

}  // namespace platform
