// The desktop binary as a player meets it in a terminal: without a display it says so and
// stops, and the signals that end programs end it cleanly, also while a message box is open.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_process.h"
#include "platform/desktop/instance_lock.h"
#include "platform/store/scratch_dir.h"

namespace {

using namespace std::chrono_literals;
using testing_support::startProcess;
using testing_support::waitForExit;
using testing_support::waitUntil;

// Far beyond what any of these takes, so a loaded machine never fails them; a game that
// ignores what it is told waits forever, so it still fails.
constexpr auto kLimit = 30s;

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sanitizer build checks the game's own leaks in the unit tests; X11 and the video drivers
// keep what they allocate until the process ends.
std::string sanitizerOptions() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (options ? std::string(options) + ":" : "") + "detect_leaks=0";
}

struct ProcessStat {
  char state = 0;
  long parent = 0;
  long group = 0;
};

// The state, parent and process group of the process that /proc/<id> describes.
std::optional<ProcessStat> statOf(const std::string& folder) {
  const std::string stat = readAll(folder + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  ProcessStat read;
  fields >> read.state >> read.parent >> read.group;
  return read;
}

// The game's message box: its child that leads a process group of its own, or 0. Other
// children (a D-Bus launcher that SDL's start may run) stay in the game's group.
pid_t boxOf(pid_t game) {
  const std::string id = std::to_string(game);
  std::istringstream children(readAll("/proc/" + id + "/task/" + id + "/children"));
  for (long child = 0; children >> child;) {
    const auto stat = statOf("/proc/" + std::to_string(child));
    if (stat && stat->group == child) return static_cast<pid_t>(child);
  }
  return 0;
}

// Whether a process other than a zombie still runs in the process group.
bool groupAlive(pid_t group) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const auto stat = statOf(entry.path().string());
    if (stat && stat->group == group && stat->state != 'Z') return true;
  }
  return false;
}

// The game on that save, its errors into `err`; without a display name, with no display at all.
pid_t startGame(const std::string& save, const std::string& display, const std::string& err) {
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy", sanitizerOptions()};
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return startProcess({MARKSMAN_GAME_PATH, "--save", save}, env, err);
}

TEST(GameProcess, WithoutADisplayItSaysSoAndStops) {
  testing_support::ScratchDir dir;
  const std::string err = dir.file("stderr.txt");
  const pid_t game = startGame(dir.file("save.db"), "", err);
  ASSERT_GT(game, 0);
  const auto status = waitForExit(game, kLimit);
  ASSERT_TRUE(status) << "the game kept waiting without a display";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << readAll(err);
  const std::string said = readAll(err);
  EXPECT_NE(said.find("marksman: needs a display to open its window"), std::string::npos) << said;
  EXPECT_NE(said.find("marksman-sim"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.db"))) << "nothing is claimed before the display";
}

TEST(GameProcess, TheSignalsThatEndProgramsEndItThroughItsOwnQuit) {
  testing_support::VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    testing_support::ScratchDir dir;
    const std::string save = dir.file("save.db");
    const std::string err = dir.file("stderr.txt");
    const pid_t game = startGame(save, display.name(), err);
    ASSERT_GT(game, 0);
    // The save is opened after the game took over the signals, and before it plays.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(save); }, kLimit)) << readAll(err);
    kill(game, signal);
    const auto status = waitForExit(game, kLimit);
    ASSERT_TRUE(status) << "the game played on";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status << readAll(err);
  }
}

TEST(GameProcess, ASignalClosesTheAlreadyRunningBoxAndEndsTheGame) {
  testing_support::VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    testing_support::ScratchDir dir;
    const std::string save = dir.file("save.db");
    // This test holds the save, as a first game would.
    const auto first = platform::SaveLock::take(save);
    ASSERT_NE(first.lock, nullptr) << first.why;
    const std::string err = dir.file("stderr.txt");
    const pid_t game = startGame(save, display.name(), err);
    ASSERT_GT(game, 0);
    pid_t box = 0;
    ASSERT_TRUE(waitUntil([&] { return (box = boxOf(game)) != 0; }, kLimit)) << readAll(err);
    kill(game, signal);
    const auto status = waitForExit(game, kLimit);
    ASSERT_TRUE(status) << "the box kept the game waiting";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << "wait status " << *status;
    EXPECT_NE(readAll(err).find("Marksman is already running"), std::string::npos) << readAll(err);
    EXPECT_TRUE(waitUntil([&] { return !groupAlive(box); }, kLimit)) << "the box outlived the game";
  }
}

}  // namespace
