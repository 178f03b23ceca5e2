#include "platform/desktop/ending_signals.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

// The box's process group, once it has one; 0 before.
volatile std::sig_atomic_t boxGroup = 0;
volatile std::sig_atomic_t signalArrived = 0;

extern "C" void closeBox(int) {
  signalArrived = 1;
  if (boxGroup > 0) ::kill(-static_cast<pid_t>(boxGroup), SIGTERM);
}

// SDL makes its quit event of SIGINT and SIGTERM, not of a hang-up.
extern "C" void passHangupOn(int) { std::raise(SIGTERM); }

// The box in a child process leading a group of its own, which takes in whatever process
// SDL starts for it, so one kill reaches all of them and nothing of it outlives the game.
[[noreturn]] void runBox(const char* title, const char* message) {
  for (int signal : kEndingSignals) std::signal(signal, SIG_DFL);
  // A signal that came between the fork and the defaults reached this process's copy of
  // the handler, which had no group to close yet.
  if (signalArrived) ::_exit(1);
  ::setpgid(0, 0);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message, nullptr);
  ::_exit(0);
}

}  // namespace

void quitOnHangup() { std::signal(SIGHUP, passHangupOn); }

void showMessageBoxUntilSignal(const char* title, const char* message) {
  boxGroup = 0;
  signalArrived = 0;
  struct sigaction closing {};
  closing.sa_handler = closeBox;
  sigemptyset(&closing.sa_mask);
  closing.sa_flags = SA_RESTART;
  std::array<struct sigaction, kEndingSignals.size()> previous{};
  for (size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &closing, &previous[i]);
  const auto restore = [&previous] {
    for (size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  };
  // A signal SDL took before this handler was in place waits as its quit event.
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) {
      restore();
      return;
    }
  }

  const pid_t box = ::fork();
  if (box == 0) runBox(title, message);
  if (box < 0) {
    // Without a child the box shows here, as before: a click is then the only way on.
    restore();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message, nullptr);
    return;
  }
  // Made here as well as in the child, so the group exists before a signal can name it.
  ::setpgid(box, box);
  boxGroup = box;
  if (signalArrived) ::kill(-box, SIGTERM);
  int status = 0;
  while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
  boxGroup = 0;
  restore();
}

}  // namespace platform
