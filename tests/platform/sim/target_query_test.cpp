/*
 * Drives the simulated game by text commands and checks the target query, which answers the path
 * of the object a touch at a given point reaches, or null. A point is either written out or taken
 * from the point query in the game's current state. The answers are set against what a real tap
 * does, against state and store before and after asking, and against the exact error texts for
 * malformed arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_driver.h"

namespace {

using platform::Json;
using sim::SimResult;

class TargetQuery : public ::testing::Test, protected testing_support::SimDriver {
 protected:
  std::string at(const Json& point) { return point["x"].dump() + " " + point["y"].dump(); }
};

// A tap that reached something else shows as the path target names instead.
TEST_F(TargetQuery, NamesTheObjectATouchThereReaches) {
  struct Case {
    std::vector<std::string> setUp;
    std::string pointOf;  // the drawn point of this path, or a point written out
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{}, "play1", R"({"path":"play1"})"},
      {{}, "10 10", R"({"path":"mc_scene"})"},
      {{"set play1 alpha 0"}, "play1", R"({"path":"play1"})"},  // a clear button still takes the touch
      {{"tap play1"}, "stage1", R"({"path":"stage1"})"},
      {{"tap play1"}, "10 740", R"({"path":"root"})"},  // nothing but the display root under it
      {{"tap play1", "tap opti1", "tick 30"},
       "stage1",
       R"({"path":"menu99/text:AIM SENSITIVITY"})"},  // the panel covers it
      {{}, "1333.9 749.9", R"({"path":"mc_scene"})"},
      {{}, "-1 10", "null"},  // off the logical screen a touch reaches nothing
      {{}, "10 -0.5", "null"},
      {{}, "1334 10", "null"},
      {{}, "10 750", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointOf);
    // The cases share one session, so without the restart the taps and settings of an earlier case
    // would carry over.
    run("restart");
    for (const std::string& line : c.setUp) run(line);
    // A space marks a written-out point: "10 740" is used as it stands, while "play1" is looked
    // up, after the set-up lines, in the state they produced.
    const bool named = c.pointOf.find(' ') == std::string::npos;
    const std::string point = named ? at(ask("point " + c.pointOf)) : c.pointOf;
    EXPECT_EQ(ask("target " + point).dump(), c.expected);
  }
}

TEST_F(TargetQuery, TheNamedObjectIsTheOneATapThereReaches) {
  run("tap play1");
  const std::string point = at(ask("point stage1"));
  EXPECT_EQ(ask("target " + point)["path"], "stage1");
  EXPECT_EQ(ask("handlers stage1")["click"], Json::array({"stage1Click"}));
  run("tapat " + point);
  EXPECT_EQ(ask("state")["screen"], "lmenu");
}

TEST_F(TargetQuery, AskingChangesNothing) {
  run("tap play1");
  // This first answer is dropped; before comes from a second asking, so an effect of the first
  // state query alone is not blamed on target.
  ask("state");
  const Json before = ask("state");
  const Json store = ask("store");
  for (const char* line : {"target 667 344", "target 10 740", "target -5 -5", "target 170 590"}) ask(line);
  EXPECT_EQ(ask("state"), before);
  EXPECT_EQ(ask("store"), store);
}

TEST_F(TargetQuery, BadArgumentsAnswerAnError) {
  struct Case {
    std::string line;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"target", "target: wrong number of arguments (0); usage: target X Y"},
      {"target 1", "target: wrong number of arguments (1); usage: target X Y"},
      {"target 1 2 3", "target: wrong number of arguments (3); usage: target X Y"},
      {"target a 1", "target: X must be a finite number, not \"a\""},
      {"target 1 nan", "target: Y must be a finite number, not \"nan\""},
  };
  for (const Case& c : cases) {
    const SimResult result = session.execute(c.line);
    ASSERT_TRUE(result.isError()) << c.line;
    EXPECT_EQ(result.json["error"], c.fault) << c.line;
  }
}

}  // namespace
