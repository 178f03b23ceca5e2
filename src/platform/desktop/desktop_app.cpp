#include "platform/desktop/desktop_app.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "assets/sounds/sound_library.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/ending_signals.h"
#include "platform/store/memory/memory_store.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace platform {
namespace {

// While paused nothing moves, so the loop only needs to look for the window coming back.
constexpr int kPausedWaitMs = 100;

// Said on the terminal whatever the log does: it is the player's answer, not a developer's line.
void tellNoDisplay(const std::string& why) { std::fprintf(stderr, "marksman: %s\n", noDisplayMessage(why).c_str()); }

}  // namespace

DesktopApp::SdlSession::~SdlSession() { SDL_Quit(); }

std::unique_ptr<DesktopApp> DesktopApp::create(const DesktopOptions& options) {
  std::unique_ptr<DesktopApp> app(new DesktopApp(options));
  if (!app->start()) return nullptr;
  return app;
}

DesktopApp::~DesktopApp() {
  // The game's handlers reach every service, so it goes before any of them.
  input_.reset();
  session_.reset();
  store_.reset();
  ads_.reset();
  vibration_.reset();
  sound_.reset();
  window_.reset();
}

bool DesktopApp::start() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    tellNoDisplay(std::string("SDL: ") + SDL_GetError());
    return false;
  }
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (const auto why = driverShowsNoWindow(SDL_GetCurrentVideoDriver(), chosen != nullptr && *chosen != '\0')) {
    tellNoDisplay(*why);
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    log_.write(std::string("cannot start SDL: ") + SDL_GetError());
    return false;
  }
  quitOnHangup();
  const std::string save = savePath();
  if (!save.empty() && !claimSave(save, log_, instanceLock_)) return false;
  // The log lies beside the save, wherever that is.
  if (!save.empty()) log_.openFile((std::filesystem::path(save).parent_path() / "marksman.log").string());
  window_ = Window::open("Marksman", log_);
  if (!window_) {
    tellNoDisplay(std::string("no window opened on the \"") + SDL_GetCurrentVideoDriver() + "\" video driver");
    return false;
  }
  if (options_.fullscreen) window_->toggleFullscreen();
  stats_ = std::make_unique<FrameStats>(options_.frameStatsPath);
  if (stats_->fileFailed()) log_.write("cannot write the frame statistics to " + options_.frameStatsPath);
  sound_ = std::make_unique<SdlSound>(assets::synthesizeSoundLibrary(SdlSound::kSampleRate));
  vibration_ = SdlVibration::openFirst();
  openStore(save);
  random_.reseed(std::random_device{}());
  ads_ = std::make_unique<HouseAds>();

  session_ = std::make_unique<GameSession>(SessionParts{.services = {.store = store_.get(),
                                                                     .sound = sound_.get(),
                                                                     .vibration = vibration_.get(),
                                                                     .log = &log_,
                                                                     .random = &random_},
                                                        .houseAds = ads_.get()});
  input_ = std::make_unique<DesktopInput>(runtime());
  return true;
}

std::string DesktopApp::savePath() {
  if (!options_.savePath.empty()) return options_.savePath;
  ignoreRelativeXdgDataHome();
  char* folder = SDL_GetPrefPath("Marksman", "marksman");
  if (!folder) {
    log_.write(std::string("no folder for the save, playing without one: ") + SDL_GetError());
    return {};
  }
  const std::string path = std::string(folder) + "save.db";
  SDL_free(folder);
  return path;
}

void DesktopApp::openStore(const std::string& path) {
  if (path.empty()) {
    store_ = std::make_unique<MemoryStore>();
  } else {
    store_ = SqliteStore::open(path, log_);
    if (instanceLock_ && !instanceLock_->follow(path)) log_.write("another Marksman took the new save at " + path);
  }
}

int DesktopApp::run() {
  const double msPerCount = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  std::uint64_t last = SDL_GetPerformanceCounter();
  while (!quit_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (quit_) break;

    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsedMs = static_cast<double>(now - last) * msPerCount;
    last = now;
    if (pause_.paused()) {
      if (redraw_) present();
      redraw_ = false;
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      continue;
    }

    ads_->advance(elapsedMs);
    runtime().deliverDeferred();
    int steps = 0;
    if (ads_->showing()) {
      // The game stands still behind the card; the card itself moves on.
      clock_.reset();
      steps = 1;
    } else {
      input_->update(elapsedMs);
      steps = clock_.advance(elapsedMs);
      for (int i = 0; i < steps; ++i) runtime().step(engine::FixedStepClock::kStepMs);
    }

    // The picture changes only in a step or an event, so between them the loop sleeps instead
    // of painting the same frame again where vsync does not hold it back.
    if (steps > 0 || redraw_) {
      present();
      redraw_ = false;
    } else {
      const int waitMs = std::max(1, static_cast<int>(std::floor(clock_.untilNextStepMs())));
      SDL_WaitEventTimeout(nullptr, waitMs);
    }
  }
  return 0;
}

void DesktopApp::handle(const SDL_Event& event) {
  if (event.type != SDL_MOUSEMOTION && event.type != SDL_FINGERMOTION) redraw_ = true;
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      // The window system may have dropped what was on screen.
      window_->forgetFrame();
      handleWindowEvent(event.window);
      return;
    // These come without a window event, yet what the renderer held is gone, the frame on
    // screen with it; an unchanged game would otherwise present nothing until it moved.
    case SDL_RENDER_TARGETS_RESET:
      window_->forgetFrame();
      return;
    case SDL_RENDER_DEVICE_RESET:
      window_->forgetTexture();
      return;
    case SDL_KEYDOWN:
      if (handleWindowKey(event.key)) return;
      break;
    default:
      break;
  }
  // Input that arrives while paused is dropped, as the game is not looking; a controller
  // plugged in meanwhile must still be opened.
  const bool device = event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED;
  if (pause_.paused() && !device) return;
  if (handleAdInput(event)) return;
  input_->handle(event, window_->viewSize());
  runtime().deliverDeferred();
}

bool DesktopApp::handleWindowKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  if (code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0)) {
    if (key.repeat == 0) window_->toggleFullscreen();
    return true;
  }
  if (DesktopInput::isQuitKey(key)) {
    // A quit is a clean exit: whatever waits to be saved is made durable first.
    store_->flush();
    quit_ = true;
    return true;
  }
  if (code == SDLK_F3) {
    if (key.repeat == 0) stats_->toggleOverlay();
    return true;
  }
  if (code == SDLK_ESCAPE) {
    // The screen's own way back first; with none, Escape leaves fullscreen as before. The game
    // behind a card or a paused window is not looking.
    if (key.repeat != 0) return true;
    if (!pause_.paused() && !ads_->showing() && input_->goBack()) {
      runtime().deliverDeferred();
    } else {
      window_->leaveFullscreen();
    }
    return true;
  }
  return false;
}

void DesktopApp::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // A focused window is on screen, even where the window manager never said it was shown.
      focused_ = true;
      shown_ = true;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      shown_ = false;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      shown_ = true;
      break;
    default:
      break;
  }
  updatePause();
}

bool DesktopApp::handleAdInput(const SDL_Event& event) {
  if (!ads_->showing()) return false;
  const ViewSize view = window_->viewSize();
  if (event.type == SDL_MOUSEBUTTONUP && event.button.which != SDL_TOUCH_MOUSEID) {
    ads_->tap(windowToLogical(view, event.button.x, event.button.y));
  } else if (event.type == SDL_FINGERUP) {
    ads_->tap(touchToLogical(view, event.tfinger.x, event.tfinger.y));
  }
  // Fingers held when the card came up are let go, so nothing stays pressed behind it.
  input_->cancelAll();
  runtime().deliverDeferred();
  const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
                       event.type == SDL_FINGERMOTION || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
                       event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP ||
                       event.type == SDL_CONTROLLERAXISMOTION;
  return pointer;
}

void DesktopApp::present() {
  const bool presented =
      window_->present(runtime().root(), ads_->showing() ? &ads_->overlay() : nullptr, stats_->overlay());
  const double nowMs =
      static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  const FrameCost& cost = window_->lastCost();
  stats_->count(nowMs, presented, cost.checkMs, cost.paintMs, window_->lastPresentMs(), cost.layersDrawn,
                cost.paintedShare);
}

void DesktopApp::updatePause() { pause_.update(!focused_ || !shown_, *sound_, *input_, clock_); }

}  // namespace platform
