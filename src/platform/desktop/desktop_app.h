#pragma once
// The game on the desktop: SDL's window, audio, haptics and controllers, the save in the user's
// preferences folder, and the loop that runs sixty steps a second whatever the display does.

#include <memory>
#include <string>

#include "engine/fixed_step_clock.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "platform/ads/house_ads.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_log.h"
#include "platform/desktop/desktop_options.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/desktop/sdl_vibration.h"
#include "platform/desktop/window.h"
#include "platform/pause_gate.h"
#include "platform/session/game_session.h"

namespace platform {

class DesktopApp {
 public:
  // Starts SDL, the window, the services and the game; null (with the reason logged) on failure.
  // The developer log goes to a file beside the save, and with verbose to the terminal too.
  static std::unique_ptr<DesktopApp> create(const DesktopOptions& options = {});
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Plays until the window is closed; returns the process's exit code.
  int run();

 private:
  // Ends SDL after every member that uses it is gone.
  struct SdlSession {
    ~SdlSession();
  };

  explicit DesktopApp(const DesktopOptions& options) : options_(options), log_(options.verbose) {}
  bool start();
  // The save file's path; empty when there is no folder for one.
  std::string savePath();
  void openStore(const std::string& path);
  void handle(const SDL_Event& event);
  // F11, Alt+Enter, Escape, Ctrl+Q and F3 (frame statistics); true when the key was one of them.
  bool handleWindowKey(const SDL_KeyboardEvent& key);
  void handleWindowEvent(const SDL_WindowEvent& event);
  // Pauses while the window is hidden or unfocused, and resumes when it is back.
  void updatePause();
  // While an ad card is up it takes every touch; a lift on its close button closes it.
  bool handleAdInput(const SDL_Event& event);
  void present();
  engine::Runtime& runtime() { return session_->runtime(); }

  DesktopOptions options_;
  SdlSession sdl_;
  DesktopLog log_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameStats> stats_;
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<SdlVibration> vibration_;
  // Declared before the store, so it is let go only after the store has closed the file.
  std::unique_ptr<SaveLock> instanceLock_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<HouseAds> ads_;
  engine::Random random_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<DesktopInput> input_;
  engine::FixedStepClock clock_;
  bool focused_ = true;
  bool shown_ = true;
  PauseGate pause_;
  bool quit_ = false;
  bool redraw_ = true;
};

}  // namespace platform
