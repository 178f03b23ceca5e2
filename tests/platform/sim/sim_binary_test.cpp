/*
 * Runs the built simulator through the shell with a script on its standard input, then checks the
 * exit status and that each output line parses as JSON. This covers what calls into a session
 * object cannot: option handling at start-up, stopping at the first bad line, and the status the
 * process hands back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct SimRun {
  int status = -1;
  std::vector<std::string> lines;
};

SimRun runSim(const std::string& arguments, const std::string& script) {
  const std::string scriptPath = ::testing::TempDir() + "sim_binary_script.txt";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the shell opens it.
  std::ofstream(scriptPath) << script;
  const std::string command = "'" MARKSMAN_SIM_PATH "' " + arguments + " < '" + scriptPath + "' 2>/dev/null";
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  // The character is held in an int so that EOF stays distinct from the byte 0xff. Text after the
  // last newline is not added, so an answer must end its line to be counted.
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c == '\n') {
      run.lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code. A process ended by a signal is reported as
  // -1, the same as one whose pipe could not be opened.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(SimBinary, ExitsTwoAtTheFirstBadLineOrOptionAndZeroAfterAGoodScript) {
  struct Case {
    std::string arguments;
    std::string script;
    int status;
    size_t answers;  // the last one is the error when the status is 2
  };
  // In the first script, state answers, tick is silent and bogus gives the error, which makes two
  // lines. The state after it must not run. In the last, the comment, blank line and tick print
  // nothing, and the missing path answers null.
  const std::vector<Case> cases = {
      {"", "state\ntick 2\nbogus\nstate\n", 2, 2},
      {"", "tick x\n", 2, 1},
      {"--bogus", "state\n", 2, 1},
      {"--seed 7 --no-ads", "# a comment\n\ntick 2\nstate\nget nothere\n", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments + " | " + c.script);
    const SimRun run = runSim(c.arguments, c.script);
    EXPECT_EQ(run.status, c.status);
    ASSERT_EQ(run.lines.size(), c.answers);
    for (const std::string& line : run.lines) {
      EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    }
    const auto last = nlohmann::json::parse(run.lines.back(), nullptr, false);
    EXPECT_EQ(last.is_object() && last.contains("error"), c.status == 2) << run.lines.back();
  }
}

}  // namespace
