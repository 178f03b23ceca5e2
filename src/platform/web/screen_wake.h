#pragma once
// Keeps a phone's screen from dimming and locking while a screen with the fire button is being
// played, through the Screen Wake Lock API where the browser has it. The browser drops the lock
// whenever the page is hidden; wanting it again once shown takes it again.

namespace platform {

class ScreenWake {
 public:
  // Asks the page for the lock or lets it go; only a change reaches the page.
  void want(bool awake);

 private:
  bool awake_ = false;
};

}  // namespace platform
