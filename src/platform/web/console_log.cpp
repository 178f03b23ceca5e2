/*
 * Passes the line as a C string that JavaScript decodes, so an embedded NUL ends it.
 */
#include "platform/web/console_log.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(void, marksman_console, (const char* line), { console.log('marksman: ' + UTF8ToString(line)); });

}  // namespace

void ConsoleLog::write(const std::string& line) { marksman_console(line.c_str()); }

}  // namespace platform
