/*
 * Prefixes each log line and adds its newline, so callers pass bare text.
 */
#include "platform/desktop/stderr_log.h"

#include <cstdio>

namespace platform {

void StderrLog::write(const std::string& line) { std::fprintf(stderr, "marksman: %s\n", line.c_str()); }

}  // namespace platform
