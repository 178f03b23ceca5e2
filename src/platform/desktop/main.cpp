#include <cstdio>
#include <string_view>

#include "platform/desktop/desktop_app.h"

int main(int argc, char** argv) {
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--verbose") {
      verbose = true;
    } else {
      std::fprintf(stderr, "marksman: unknown option %s\nusage: marksman [--verbose]\n", argv[i]);
      return 2;
    }
  }
  const auto app = platform::DesktopApp::create(verbose);
  return app ? app->run() : 1;
}
