/*
 * Runs one script line at a time against a single headless game. execute splits the line, finds
 * its row in kCommands, checks the argument count and calls the row's handler. Handlers that act
 * on the game return nothing, while the queries return JSON. A handler refuses bad input by
 * throwing CommandError, which execute turns into an error answer, so handlers need no error
 * result of their own.
 */
#include "sim_session.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "engine/bounds.h"
#include "engine/node_path.h"
#include "engine/properties.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/seam/queries.h"

namespace sim {

namespace {

using platform::HeadlessGame;
using Run = SimResult (*)(HeadlessGame&, const CommandLine&);

// No word count can exceed this, so a row that uses it has no upper limit.
constexpr size_t kAnyCount = SIZE_MAX;
// Comes to 86,400,000 ms, the figure the error message of wait prints.
constexpr long long kLongestWaitMs = 24LL * 60 * 60 * 1000;

// One row of the command table. execute checks the argument count against both limits before it
// calls run, so handlers can read their required arguments by index without counting first.
struct Command {
  std::string_view name;
  std::string_view usage;
  size_t minArguments;
  size_t maxArguments;
  Run run;
};

// Looks the node up afresh for each command, since play can change the tree. A path that leads
// nowhere becomes an error answer, so callers never handle a null pointer.
engine::Node& presentNode(HeadlessGame& game, const std::string& path) {
  engine::Node* node = engine::findPath(game.root(), path);
  if (!node) throw CommandError("no object at " + inQuotes(path));
  return *node;
}

// Gives the middle of the node's bounding box on screen, which need not be a spot the node paints:
// a ring has its centre in the hole. The point command looks for a drawn point instead.
engine::Vec2 centreOf(HeadlessGame& game, const std::string& path) {
  const engine::Rect bounds = engine::screenBounds(presentNode(game, path));
  if (bounds.empty) throw CommandError(inQuotes(path) + " draws nothing to touch");
  return bounds.centre();
}

// Negative ids are kept off the touch surface: the engine counts the mouse as finger -1.
int fingerOf(const CommandLine& command) { return command.whole(0, "F", 0, INT_MAX); }

// Reads two neighbouring arguments: first is 1 after a finger id and 0 where the coordinates lead.
engine::Vec2 pointAt(const CommandLine& command, size_t first) {
  return {command.number(first, "X"), command.number(first + 1, "Y")};
}

// An hour of play at 60 ticks a second: more than any script needs, and a typo of a few more
// digits answers at once instead of running for days.
constexpr int kMostTicks = 60 * 60 * 60;

// Without an argument one tick runs. N may be 0, and its upper limit is 60 * 60 * 60 = 216,000.
SimResult tick(HeadlessGame& game, const CommandLine& command) {
  game.tick(command.argumentCount() == 0 ? 1 : command.whole(0, "N", 0, kMostTicks));
  return SimResult::nothing();
}

SimResult wait(HeadlessGame& game, const CommandLine& command) {
  const double ms = command.number(0, "MS");
  // The clock only runs forward. A repeating timer catches up one event per period, so an
  // endless wait would never return; a day is longer than any session a script plays.
  if (ms < 0 || ms > kLongestWaitMs) {
    throw CommandError("MS must lie from 0 to " + std::to_string(kLongestWaitMs) + " (a day), not " +
                       inQuotes(command.text(0)));
  }
  game.wait(ms);
  return SimResult::nothing();
}

// Finger and point are both read before the game is touched, so a bad number leaves it as it was;
// move and up keep the same order.
SimResult down(HeadlessGame& game, const CommandLine& command) {
  const int finger = fingerOf(command);
  const engine::Vec2 p = pointAt(command, 1);
  game.down(finger, p.x, p.y);
  return SimResult::nothing();
}

SimResult move(HeadlessGame& game, const CommandLine& command) {
  const int finger = fingerOf(command);
  const engine::Vec2 p = pointAt(command, 1);
  game.move(finger, p.x, p.y);
  return SimResult::nothing();
}

SimResult up(HeadlessGame& game, const CommandLine& command) {
  const int finger = fingerOf(command);
  const engine::Vec2 p = pointAt(command, 1);
  game.up(finger, p.x, p.y);
  return SimResult::nothing();
}

// The path is resolved when the command runs, so a node that has moved since the last command is
// tapped at its new place.
SimResult tap(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = centreOf(game, command.text(0));
  game.tapAt(p.x, p.y);
  return SimResult::nothing();
}

SimResult tapAt(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = pointAt(command, 0);
  game.tapAt(p.x, p.y);
  return SimResult::nothing();
}

// The mouse commands take no finger id, so their coordinates start at argument 0.
SimResult mouseDown(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = pointAt(command, 0);
  game.mouseDown(p.x, p.y);
  return SimResult::nothing();
}

SimResult mouseMove(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = pointAt(command, 0);
  game.mouseMove(p.x, p.y);
  return SimResult::nothing();
}

SimResult mouseUp(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = pointAt(command, 0);
  game.mouseUp(p.x, p.y);
  return SimResult::nothing();
}

SimResult click(HeadlessGame& game, const CommandLine& command) {
  const engine::Vec2 p = centreOf(game, command.text(0));
  game.clickAt(p.x, p.y);
  return SimResult::nothing();
}

// All checks come before setProperty, so a refused command leaves the node unchanged.
SimResult set(HeadlessGame& game, const CommandLine& command) {
  engine::Node& node = presentNode(game, command.text(0));
  const auto property = engine::propertyNamed(command.text(1));
  if (!property) {
    throw CommandError("PROP must be x, y, alpha, rotation, scaleX, scaleY, width or height, not " +
                       inQuotes(command.text(1)));
  }
  const double value = command.number(2, "VALUE");
  if (*property == engine::Property::Width || *property == engine::Property::Height) {
    // A size is set by scaling what the node draws; with nothing drawn it cannot take effect.
    const engine::Rect inner = engine::contentBounds(node);
    // Only the side being set has to be non-zero. If inner is 40 wide and 0 high without being
    // marked empty, width can be set but height is refused.
    const double along = *property == engine::Property::Width ? inner.width : inner.height;
    if (inner.empty || along == 0) {
      throw CommandError(inQuotes(command.text(0)) + " draws nothing that " + command.text(1) + " could scale");
    }
  }
  engine::setProperty(node, *property, value);
  return SimResult::nothing();
}

SimResult random(HeadlessGame& game, const CommandLine& command) {
  // Every value is checked before any is queued, so a bad list queues nothing.
  std::vector<double> values;
  // For "random 0.2 1" the first value passes and the second throws, because 1 itself lies outside
  // the range; 0.2 is then not queued either.
  for (size_t i = 0; i < command.argumentCount(); ++i) {
    const double value = command.number(i, "V");
    if (value < 0 || value >= 1) {
      throw CommandError("V must lie in [0, 1), not " + inQuotes(command.text(i)));
    }
    values.push_back(value);
  }
  for (const double value : values) game.random().queue(value);
  return SimResult::nothing();
}

// The table allows one to three arguments for ad as a whole. Each event then demands its own
// count, which includes the event word, before the arguments after it are read.
SimResult ad(HeadlessGame& game, const CommandLine& command) {
  platform::ScriptedAds* ads = game.ads();
  if (!ads) throw CommandError("this run has no ad service (--no-ads)");
  const std::string& event = command.text(0);
  if (event == "received") {
    command.expectArguments(2, 2, "ad received rewarded|interstitial");
    if (!ads->receive(command.text(1))) {
      throw CommandError("the ad type must be rewarded or interstitial, not " + inQuotes(command.text(1)));
    }
  } else if (event == "reward") {
    command.expectArguments(3, 3, "ad reward TYPE AMOUNT");
    ads->reward(command.text(1), command.number(2, "AMOUNT"));
  } else if (event == "started") {
    command.expectArguments(1, 1, "ad started");
    ads->started();
  } else if (event == "closed") {
    command.expectArguments(1, 1, "ad closed");
    ads->closed();
  } else {
    throw CommandError("unknown ad event " + inQuotes(event) + "; it must be received, reward, started or closed");
  }
  // Reached only when the event was accepted, as every refusal above throws first.
  game.deliver();
  return SimResult::nothing();
}

SimResult restart(HeadlessGame& game, const CommandLine&) {
  game.restart();
  return SimResult::nothing();
}

// Draws the tree as it stands. No tick is run first, so a change due on the next tick is not in
// the picture.
SimResult screenshot(HeadlessGame& game, const CommandLine& command) {
  if (!platform::writePng(game.root(), command.text(0))) {
    throw CommandError("could not write a PNG to " + inQuotes(command.text(0)));
  }
  return SimResult::nothing();
}

// The headless services record on their own; a state answer takes what they hold.
platform::ServiceActivity takeActivity(HeadlessGame& game) {
  // Taking empties the recorders, so a second state right after the first does not report the same
  // sounds or calls again. In a run without vibration or ads the matching field keeps its default.
  platform::ServiceActivity activity;
  activity.sounds = game.sound().takeStarted();
  if (game.vibration()) activity.vibrations = game.vibration()->takeLengths();
  activity.log = game.log().takeLines();
  if (game.ads()) activity.adCalls = game.ads()->takeCalls();
  return activity;
}

SimResult state(HeadlessGame& game, const CommandLine&) {
  return SimResult::answer(platform::stateJson(game.game(), takeActivity(game)));
}

SimResult get(HeadlessGame& game, const CommandLine& command) {
  return SimResult::answer(platform::nodeJson(game.root(), command.text(0)));
}

SimResult point(HeadlessGame& game, const CommandLine& command) {
  return SimResult::answer(platform::drawnPointJson(game.root(), command.text(0)));
}

SimResult find(HeadlessGame& game, const CommandLine& command) {
  return SimResult::answer(platform::findJson(game.root(), command.text(0)));
}

SimResult target(HeadlessGame& game, const CommandLine& command) {
  return SimResult::answer(platform::targetJson(game.runtime(), pointAt(command, 0)));
}

SimResult handlers(HeadlessGame& game, const CommandLine& command) {
  return SimResult::answer(platform::handlersJson(game.runtime(), command.text(0)));
}

SimResult store(HeadlessGame& game, const CommandLine&) { return SimResult::answer(platform::storeJson(game.store())); }

// The size must follow the rows: too small a number does not compile, while too large a one leaves
// blank entries whose run is null.
constexpr std::array<Command, 23> kCommands = {{
    {"tick", "tick [N]", 0, 1, tick},
    {"wait", "wait MS", 1, 1, wait},
    {"down", "down F X Y", 3, 3, down},
    {"move", "move F X Y", 3, 3, move},
    {"up", "up F X Y", 3, 3, up},
    {"tap", "tap PATH", 1, 1, tap},
    {"tapat", "tapat X Y", 2, 2, tapAt},
    {"mdown", "mdown X Y", 2, 2, mouseDown},
    {"mmove", "mmove X Y", 2, 2, mouseMove},
    {"mup", "mup X Y", 2, 2, mouseUp},
    {"click", "click PATH", 1, 1, click},
    {"set", "set PATH PROP VALUE", 3, 3, set},
    {"random", "random V [V ...]", 1, kAnyCount, random},
    {"ad", "ad received rewarded|interstitial, ad reward TYPE AMOUNT, ad started or ad closed", 1, 3, ad},
    {"restart", "restart", 0, 0, restart},
    {"screenshot", "screenshot FILE", 1, 1, screenshot},
    {"state", "state", 0, 0, state},
    {"get", "get PATH", 1, 1, get},
    {"point", "point PATH", 1, 1, point},
    {"find", "find NAME", 1, 1, find},
    {"target", "target X Y", 2, 2, target},
    {"handlers", "handlers PATH", 1, 1, handlers},
    {"store", "store", 0, 0, store},
}};

// The whole word must match, including its case. The pointer leads into the constant table, so it
// stays valid for the whole run; null means there is no such command.
const Command* commandNamed(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace

// The indent of -1 keeps the JSON on one line, so a driver can read one line as one answer.
std::string SimResult::line() const {
  if (kind == Kind::Nothing) return {};
  // Texts from the game or the script may hold bytes that are not UTF-8; they never end a run.
  return json.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

// The game lives as long as the session, so each command acts on what the earlier ones left.
SimSession::SimSession(platform::HeadlessOptions options) : game_(std::move(options)) {}

SimResult SimSession::execute(const std::string& line) {
  std::vector<std::string> words = tokenise(line);
  // A blank line or a mere comment yields no words and must stop here, because CommandLine needs
  // at least a name.
  if (words.empty()) return SimResult::nothing();
  const CommandLine command(std::move(words));
  const Command* entry = commandNamed(command.name());
  if (!entry) return SimResult::error("unknown command " + inQuotes(command.name()));
  // Only CommandError becomes an answer, with the command's name in front. Other exceptions pass
  // through to the caller, which is how main tells a bad script from a failure of the game.
  try {
    command.expectArguments(entry->minArguments, entry->maxArguments, entry->usage);
    return entry->run(game_, command);
  } catch (const CommandError& error) {
    return SimResult::error(command.name() + ": " + error.what());
  }
}

}  // namespace sim
