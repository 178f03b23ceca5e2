/*
 * Drives one SimSession with text lines and checks the protocol a script sees. A line yields an
 * answer, nothing, or an object whose single key is "error", and execute reports which. The early
 * tests pin that protocol: which lines are silent, the shape of the answers and the wording of the
 * errors. The later ones send taps, touches and restarts, then read the effect back through
 * queries. A state query also clears the records it reports, so the order of queries matters.
 */
#include "sim_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/seam/queries.h"
#include "sim_driver.h"

namespace {

using platform::Json;
using sim::SimResult;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Keys = std::vector<std::string>;

// Keeps the order in which the object yields its keys. Comparing the result with a list therefore
// checks the order of the printed fields as well as their names.
Keys keysOf(const Json& object) {
  Keys keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// GoogleTest builds a fresh fixture for each test, so each starts on the intro with a new session.
// The intro's screen name is the empty string.
class SimSessionTest : public ::testing::Test, protected testing_support::SimDriver {
 protected:
  std::string screen() { return ask("state")["screen"]; }
};

TEST_F(SimSessionTest, CommandsThatAreNotQueriesPrintNothing) {
  const std::string shot = ::testing::TempDir() + "sim_session_shot.png";
  // Removes a picture left by an earlier run, which would otherwise satisfy the PNG check at the
  // end even if the command wrote nothing.
  std::remove(shot.c_str());
  // The lines share one session and run in order. Blank lines, comments and a trailing carriage
  // return count as silent commands, and 86400000 is the longest wait allowed. The restart brings
  // the intro back, so that play1 is there for the click after it.
  for (const std::string& line : std::vector<std::string>{"",
                                                          "   ",
                                                          "# a comment",
                                                          "tick",
                                                          "tick 3",
                                                          "tick 0 # none at all",
                                                          "tick\r",
                                                          "wait 250",
                                                          "wait 0.5",
                                                          "wait 86400000",
                                                          "down 1 100 100",
                                                          "move 1 120 110",
                                                          "up 1 120 110",
                                                          "tapat 10 10",
                                                          "mdown 10 10",
                                                          "mmove 12 12",
                                                          "mup 12 12",
                                                          "set joystick alpha 0.5",
                                                          "set joystick rotation 15",
                                                          "set intro1 width 900",
                                                          "random 0.5 0 0.999",
                                                          "ad received rewarded",
                                                          "ad received interstitial",
                                                          "ad reward coins 50",
                                                          "ad started",
                                                          "ad closed",
                                                          "screenshot " + shot,
                                                          "restart",
                                                          "click play1",
                                                          "tap stage1"}) {
    run(line);
  }
  std::ifstream png(shot, std::ios::binary);
  // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the comparison from
  // the second byte. The zeroed buffer makes a missing file fail the check without reading stray
  // memory.
  char signature[4] = {};
  png.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG") << "the screenshot is a PNG file";
}

TEST_F(SimSessionTest, QueriesAnswerOneObjectOfTheDocumentedShape) {
  struct Case {
    std::string line;
    Keys keys;
  };
  const Keys nodeHandlers = {"press", "release", "releaseOutside", "click", "tap"};
  // The key lists are exact, so adding, dropping or moving a field in an answer means changing
  // them here too. The store is checked apart from these, as its keys depend on what has been
  // saved.
  const std::vector<Case> cases = {
      {"state",
       {"screen", "screenNumber", "tickList", "cpuScore", "aim", "probe", "isDragging", "radius", "speedSensX",
        "speedSensY", "volume", "holes", "timerCount2", "sounds", "vibrations", "log", "adCalls"}},
      {"get play1",
       {"path", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "width", "height", "bounds", "frame",
        "totalFrames", "playing", "text", "mask", "children"}},
      {"point play1", {"x", "y"}},
      {"find play1", {"paths"}},
      {"handlers play1", nodeHandlers},
      {"handlers root", nodeHandlers},
      {"handlers ads", {"receivedAd", "rewarded", "videoStarted", "videoClosed"}},
  };
  for (const Case& c : cases) {
    const SimResult result = session.execute(c.line);
    ASSERT_EQ(result.kind, SimResult::Kind::Answer) << c.line;
    EXPECT_EQ(keysOf(result.json), c.keys) << c.line;
    EXPECT_EQ(result.line().find('\n'), std::string::npos) << c.line << " answers on one line";
  }
  EXPECT_TRUE(ask("store").is_object());
}

TEST_F(SimSessionTest, QueriesOnPathsThatAreNotPresentAnswerNull) {
  // A trailing slash counts as a missing child, and an object that does exist is not found under
  // the wrong parent. Absence is an answer here; only commands that must act on the object treat
  // it as an error.
  for (const std::string line :
       {"get nothere", "get play1/nothere", "get play1/", "point nothere", "handlers nothere", "get mcPlayer/play1"}) {
    const SimResult result = session.execute(line);
    EXPECT_EQ(result.kind, SimResult::Kind::Answer) << line;
    EXPECT_EQ(result.line(), "null") << line;
  }
  // Find differs from the other queries: no match gives an empty list, not null.
  EXPECT_EQ(ask("find nothere").dump(), R"({"paths":[]})");
}

TEST_F(SimSessionTest, BadLinesAnswerAnErrorThatNamesTheFault) {
  struct Case {
    std::string line;
    std::string fault;
  };
  // Each fault is a part of the message, not the whole of it. The cases sit on both sides of the
  // limits: 216001 ticks is one too many, and 1e12 is a finite wait beyond the range, while 1e999
  // overflows a double and is refused as not finite. A random value may be 0 but not 1.
  const std::vector<Case> cases = {
      {"bogus", "unknown command \"bogus\""},
      {"Tick", "unknown command"},
      {"tick abc", "N must be a whole number"},
      {"tick -1", "N must be a whole number"},
      {"tick 1.5", "N must be a whole number"},
      {"tick 216001", "N must be a whole number from 0 to 216000, not \"216001\""},
      {"tick 2000000000", "N must be a whole number from 0 to 216000"},
      {"tick 1 2", "usage: tick [N]"},
      {"wait", "usage: wait MS"},
      {"wait -5", "MS must lie from 0 to 86400000"},
      {"wait 1e12", "MS must lie from 0 to 86400000"},
      {"wait nan", "MS must be a finite number"},
      {"wait 1e999", "MS must be a finite number"},
      {"down 1 2", "usage: down F X Y"},
      {"down x 1 2", "F must be a whole number"},
      {"down -1 1 2", "F must be a whole number"},
      {"move 1 1 y", "Y must be a finite number"},
      {"up 1 2 3 4", "usage: up F X Y"},
      {"tapat 1", "usage: tapat X Y"},
      {"tapat inf 1", "X must be a finite number"},
      {"mdown 1 2 3", "usage: mdown X Y"},
      {"mmove 1", "usage: mmove X Y"},
      {"mup a 1", "X must be a finite number"},
      {"tap", "usage: tap PATH"},
      {"tap nothere", "no object at \"nothere\""},
      {"click nothere", "no object at \"nothere\""},
      {"set nothere x 1", "no object at \"nothere\""},
      {"set play1 colour 1", "PROP must be x, y, alpha"},
      {"set play1 visible 0", "PROP must be"},
      {"set play1 x", "usage: set PATH PROP VALUE"},
      {"set play1 x 1px", "VALUE must be a finite number"},
      {"set joystick/knob width 10", "draws nothing that width could scale"},
      {"random", "usage: random V [V ...]"},
      {"random 1", "V must lie in [0, 1)"},
      {"random -0.1", "V must lie in [0, 1)"},
      {"random 0.5 x", "V must be a finite number"},
      {"ad", "usage: ad received"},
      {"ad received", "usage: ad received rewarded|interstitial"},
      {"ad received banner", "rewarded or interstitial"},
      {"ad reward coins", "usage: ad reward TYPE AMOUNT"},
      {"ad reward coins lots", "AMOUNT must be a finite number"},
      {"ad started now", "usage: ad started"},
      {"ad closed 1", "usage: ad closed"},
      {"ad bogus", "unknown ad event \"bogus\""},
      {"restart now", "usage: restart"},
      {"screenshot", "usage: screenshot FILE"},
      {"screenshot /nonexistent-folder/shot.png", "could not write a PNG"},
      {"state now", "usage: state"},
      {"store all", "usage: store"},
      {"get", "usage: get PATH"},
      {"get a b", "usage: get PATH"},
      {"point", "usage: point PATH"},
      {"find", "usage: find NAME"},
      {"handlers", "usage: handlers PATH"},
  };
  for (const Case& c : cases) {
    const SimResult result = session.execute(c.line);
    ASSERT_TRUE(result.isError()) << c.line << " gave: " << result.line();
    EXPECT_EQ(keysOf(result.json), Keys{"error"}) << c.line;
    ASSERT_TRUE(result.json["error"].is_string()) << c.line;
    EXPECT_THAT(result.json["error"].get<std::string>(), HasSubstr(c.fault)) << c.line;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the error key.
    EXPECT_EQ(result.line().rfind(R"({"error":)", 0), 0u) << result.line();
  }
}

TEST_F(SimSessionTest, AnErrorPrefixesTheCommandName) {
  EXPECT_EQ(session.execute("wait soon").line(), R"({"error":"wait: MS must be a finite number, not \"soon\""})");
}

TEST_F(SimSessionTest, ARefusedCommandChangesNothing) {
  const Json before = ask("get play1");
  EXPECT_TRUE(session.execute("set play1 x bad").isError());
  EXPECT_TRUE(session.execute("tap nothere").isError());
  EXPECT_EQ(ask("get play1"), before);
  EXPECT_EQ(screen(), "");
  // The last value is out of range while the first two are good. If values were queued as they
  // were read, the next draw would be 0.25. The valid list that follows shows that 0.25 does come
  // out when a list is accepted, so the check above it is able to fail.
  EXPECT_TRUE(session.execute("random 0.25 0.5 2").isError());
  EXPECT_NE(session.game().random().next(), 0.25) << "a list with a bad value queues none of it";
  run("random 0.25");
  EXPECT_EQ(session.game().random().next(), 0.25);
}

// Looks at the printed text, because a parsed 600 and 600.0 compare equal and would hide the
// difference. The comma in each pattern rules out "600.0". A value with a fraction must stay a
// float.
TEST_F(SimSessionTest, WholeNumbersPrintAsIntegersEverywhere) {
  run("set play1 x 600");
  const std::string whole = session.execute("get play1").line();
  EXPECT_THAT(whole, HasSubstr(R"("x":600,)"));
  EXPECT_THAT(whole, HasSubstr(R"("scaleX":1,)"));
  EXPECT_THAT(session.execute("state").line(), HasSubstr(R"("volume":1,)"));
  run("set play1 x 600.5");
  const Json half = ask("get play1");
  EXPECT_TRUE(half["x"].is_number_float());
  EXPECT_EQ(half["x"], 600.5);
}

TEST_F(SimSessionTest, TheIntroAnswersItsOwnState) {
  // The first query of the session, so its ad calls still include the one made at launch.
  const Json state = ask("state");
  EXPECT_EQ(state["screen"], "");
  EXPECT_EQ(state["screenNumber"], 1);
  EXPECT_EQ(state["tickList"][0], "on_enterFrame");
  EXPECT_EQ(state["aim"], Json({{"x", 440}, {"y", 385}}));
  EXPECT_EQ(state["probe"], Json({{"x", 3970}, {"y", 3552}}));
  EXPECT_EQ(state["isDragging"], false);
  EXPECT_EQ(state["holes"], 0);
  EXPECT_THAT(state["adCalls"], ElementsAre("initialise marksman-startup"));
  EXPECT_THAT(ask("handlers root")["press"], ElementsAre("Down"));
  EXPECT_THAT(ask("handlers play1")["click"], ElementsAre("p1Click"));
}

TEST_F(SimSessionTest, StateListsWhatHappenedSinceThePreviousState) {
  // Takes the records left over from the launch, so that the second query shows a session in which
  // nothing has happened.
  ask("state");
  const Json quiet = ask("state");
  for (const char* record : {"sounds", "vibrations", "log", "adCalls"}) {
    EXPECT_EQ(quiet[record], Json::array()) << record;
  }
  run("tap play1");
  const Json menu = ask("state");
  EXPECT_THAT(menu["sounds"], ElementsAre("Click1"));
  EXPECT_FALSE(menu["log"].empty());
  EXPECT_THAT(ask("state")["sounds"], ElementsAre());
}

TEST_F(SimSessionTest, TheIntroClipRestsAfterItsAnimation) {
  // Longer than the clip's 26 frames: a looping clip would still be playing, or would have gone
  // back to an earlier frame.
  run("tick 40");
  const Json intro = ask("get intro1");
  EXPECT_EQ(intro["frame"], 26);
  EXPECT_EQ(intro["playing"], false);
  EXPECT_EQ(ask("get play1/label")["text"], "PLAY");
}

TEST_F(SimSessionTest, ThePlayButtonLeadsToTheMainMenuAndItsSave) {
  // Nothing is saved during the intro; the records appear on the way to the main menu. A restart
  // then keeps them, as the count of 54 at the end shows.
  EXPECT_EQ(ask("store"), Json::object());
  run("tap play1");
  const Json state = ask("state");
  EXPECT_EQ(state["screen"], "gmenu");
  EXPECT_EQ(state["screenNumber"], 2);
  EXPECT_EQ(state["radius"], 50);
  const Json store = ask("store");
  EXPECT_EQ(store.size(), 54u);
  // The store keeps this as the text "50", while the state above gives the radius as the number
  // 50.
  EXPECT_EQ(store["levelO1"]["sensNum"], "50") << "stored texts stay texts";
  EXPECT_TRUE(ask("get play1").is_null()) << "the intro's button has gone with the intro";
  run("restart");
  EXPECT_EQ(screen(), "") << "a restart launches the intro again";
  EXPECT_EQ(ask("store").size(), 54u) << "on the same store";
}

TEST_F(SimSessionTest, APointFromPointIsOneATapReaches) {
  const Json p = ask("point play1");
  // Dumping the numbers turns them back into the text a script would write, so one command's
  // answer can serve as another's argument.
  run("tapat " + p["x"].dump() + " " + p["y"].dump());
  EXPECT_EQ(screen(), "gmenu");
}

// The button is moved off the diagonal first, so a swapped X and Y would miss it.
TEST_F(SimSessionTest, RawTouchesAndTheMouseReachTheNamedPoint) {
  struct Case {
    std::vector<std::string> lines;
    std::string screen;
  };
  // The button's point is (300, 680). The swapped (680, 300) must leave the intro showing, for
  // touch and mouse alike. A press that drifts a unit or two before its release, such as (300,
  // 680) to (302, 681), still counts as a click.
  const std::vector<Case> cases = {
      {{"down 3 680 300", "up 3 680 300"}, ""},
      {{"down 3 300 680", "move 3 302 681", "up 3 302 681"}, "gmenu"},
      {{"mdown 680 300", "mup 680 300"}, ""},
      {{"mdown 300 680", "mmove 301 680", "mup 301 680"}, "gmenu"},
      {{"tapat 300 680"}, "gmenu"},
      {{"click play1"}, "gmenu"},
      {{"tap play1"}, "gmenu"},
  };
  for (const Case& c : cases) {
    // Some cases end on the main menu, where play1 no longer exists. Restarting brings the button
    // back in its usual place, so it has to be moved again for each case.
    run("restart");
    run("set play1 x 300");
    for (const std::string& line : c.lines) run(line);
    EXPECT_EQ(screen(), c.screen) << ::testing::PrintToString(c.lines);
  }
}

// A tap is a finger of its own, whatever ids the script holds down meanwhile.
TEST_F(SimSessionTest, ATapLeavesTheScriptsFingersDown) {
  // The ids run from 0 to the largest 32-bit signed integer, with two neighbours between them, so
  // a tap that borrowed one of these fixed ids would be caught.
  for (const char* held : {"0", "1000", "1001", "2147483647"}) {
    SCOPED_TRACE(held);
    run("restart");
    // This point lies on the joystick, so the held finger starts a drag. If a tap reused the
    // finger's id, its release would end that drag.
    run(std::string("down ") + held + " 170 590");
    ASSERT_EQ(ask("state")["isDragging"], true);
    run("tap Fbtn_mc/F_btn1");
    run("tap Fbtn_mc/F_btn1");
    EXPECT_EQ(ask("state")["isDragging"], true) << "the thumb still holds the joystick";
  }
}

TEST_F(SimSessionTest, ARestartKeepsTheAdCallsNoStateHasReported) {
  ask("state");
  run("tap play1");
  // The restart launches the game anew but must not lose the record: the load asked for before it
  // comes first, then the new launch's initialise, in the order they happened.
  run("restart");
  EXPECT_THAT(ask("state")["adCalls"],
              ElementsAre("loadRewardedVideo marksman-startup", "initialise marksman-startup"));
}

TEST_F(SimSessionTest, PointFindsOnlyWhatIsDrawn) {
  run("tap play1");
  // Being see-through does not make an object undrawn, so it still has a point. The hidden ones
  // below answer null.
  EXPECT_FALSE(ask("point rew1").is_null()) << "a clear button is still there to touch";
  for (const char* line : {"tap stage1", "tap kateg1", "tick", "tap start1"}) run(line);
  ASSERT_EQ(screen(), "lev1");
  EXPECT_FALSE(ask("point Fbtn_mc/F_btn1").is_null());
  EXPECT_TRUE(ask("point Fbtn_mc/F_btn1/spent").is_null()) << "the spent look is hidden";
  EXPECT_TRUE(ask("point medalNotif1").is_null()) << "every toast is hidden";
}

TEST(SimSessionOptions, WithoutAdsTheAdCommandsAreRefused) {
  // Needs a session of its own, because the fixture's is built with the default options, which
  // have both services on.
  platform::HeadlessOptions options;
  options.ads = false;
  options.vibration = false;
  sim::SimSession session(options);
  for (const std::string line : {"ad received rewarded", "ad reward coins 50", "ad started", "ad closed"}) {
    const SimResult result = session.execute(line);
    ASSERT_TRUE(result.isError()) << line;
    EXPECT_THAT(result.json["error"].get<std::string>(), HasSubstr("no ad service")) << line;
  }
  const Json state = session.execute("state").json;
  // With ads on, even the launch records an initialise call; here the list must stay empty.
  EXPECT_EQ(state["adCalls"], Json::array());
  EXPECT_EQ(state["vibrations"], Json::array());
  // The handlers query keeps its four keys without an ad service, so a script can read the same
  // shape either way.
  EXPECT_EQ(session.execute("handlers ads").json.size(), 4u);
}

}  // namespace
