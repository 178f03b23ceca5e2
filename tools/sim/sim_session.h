#pragma once
// One scripted run of the game: each line of a script becomes a command on the headless game.

#include <string>
#include <utility>

#include "platform/headless/headless_game.h"
#include "platform/seam/queries.h"

namespace sim {

// What one line gives back: nothing, one JSON answer, or an error that ends the run.
struct SimResult {
  enum class Kind { Nothing, Answer, Error };

  Kind kind = Kind::Nothing;
  platform::Json json;  // the answer, or {"error": message}

  // A command that ran and has nothing to say.
  static SimResult nothing() { return {}; }
  // A query's answer, printed as one line.
  static SimResult answer(platform::Json json) { return {Kind::Answer, std::move(json)}; }
  // A line that cannot run; the runner prints it and stops.
  static SimResult error(const std::string& message) { return {Kind::Error, {{"error", message}}}; }

  // True when the run must end here.
  bool isError() const { return kind == Kind::Error; }
  // The line to print, without its newline; empty when there is nothing to print.
  std::string line() const;
};

class SimSession {
 public:
  // Launches the game on the headless back end with the runner's options.
  explicit SimSession(platform::HeadlessOptions options = {});

  // Runs one line of a script: a comment or blank line does nothing.
  SimResult execute(const std::string& line);

  // The game the script drives, for tests that look beyond the answers.
  platform::HeadlessGame& game() { return game_; }

 private:
  platform::HeadlessGame game_;
};

}  // namespace sim
