/*
 * Sends log lines to the browser's console through inline JavaScript, behind a flag fetched at
 * construction.
 */
#include "platform/web/console_log.h"

#include <emscripten.h>

namespace platform {
namespace {

// Either parameter suffices: ?log=0&test=1 gives 1; an absent one reads as null and doesn't count.
EM_JS(int, marksman_console_wanted, (), {
  var params = new URLSearchParams(window.location.search);
  return params.get('log') == '1' || params.get('test') == '1' ? 1 : 0;
});

// UTF8ToString stops at the first zero byte, cutting the line there.
EM_JS(void, marksman_console, (const char* line), { console.log('marksman: ' + UTF8ToString(line)); });

}  // namespace

ConsoleLog::ConsoleLog() : shown_(marksman_console_wanted() != 0) {}

void ConsoleLog::write(const std::string& line) {
  if (shown_) marksman_console(line.c_str());
}

}  // namespace platform
