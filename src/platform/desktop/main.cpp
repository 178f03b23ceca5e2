#include "platform/desktop/desktop_app.h"

int main() {
  const auto app = platform::DesktopApp::create();
  return app ? app->run() : 1;
}
