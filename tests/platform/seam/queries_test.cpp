/*
 * Builds a small node tree in an engine runtime and checks the JSON that the platform query
 * functions return for it. The fixture makes a new tree for each test, and some tests add nodes or
 * handlers to the shared runtime before they query it. Queries name a node by its slash-separated
 * path from the root, and a path that leads nowhere gives a JSON null instead of an exception. The
 * closing test needs no tree: it checks how doubles turn into JSON numbers, which decides how
 * coordinates print.
 */
#include "platform/seam/queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/path.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace {

using platform::Json;

engine::PathRef rectPath(double x, double y, double w, double h) {
  auto path = std::make_shared<engine::Path>();
  path->rect(x, y, w, h);
  return path;
}

engine::NodePtr box(const std::string& name, double x, double y, double w, double h) {
  return engine::makeShape(name, {engine::filled(*rectPath(x, y, w, h), engine::Color::hex(0xff0000))});
}

// items() walks the object in its stored order, so comparing this list checks the order of the
// fields as well as their names. A JSON type that sorted its keys would fail the comparison,
// because the expected lists are not alphabetical.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// A small tree of every node kind, away from the game, so each field has one known value.
class SeamQueries : public ::testing::Test {
 protected:
  SeamQueries() {
    engine::Node& root = runtime.root();
    auto panel = engine::makeSprite("panel");
    // The offset and the one-sided scale make local, parent and screen values differ: the 30 by 20
    // box inside ends up at (100, 50) measuring 60 by 20.
    panel->x = 100;
    panel->y = 50;
    panel->scaleX = 2;
    panel->addChild(box("box", 0, 0, 30, 20));
    root.addChild(panel);

    auto clip = engine::makeClip("anim", 5);
    clip->addChild(box("frameArt", 0, 0, 10, 10));
    engine::attach(root, clip);
    // Stopping on a frame other than the first gives a value that a default could not produce:
    // frame 3 of 5, with playing false.
    clip->gotoAndStop(3);

    root.addChild(std::make_shared<engine::Text>("caption", "Hello", 120, 30));

    auto view = engine::makeSprite("view");
    auto scope = box("scope", 0, 0, 50, 50);
    // The scene is larger than the 50 by 50 mask, so a bounds query that clipped to the mask would
    // answer 50 by 50 instead of 400 by 300.
    view->addChild(box("scene", 0, 0, 400, 300));
    view->addChild(scope);
    view->setMask(scope);
    root.addChild(view);
  }

  // GoogleTest constructs the fixture anew for each test, so nodes and handlers added in one test
  // do not reach the next.
  engine::Runtime runtime;
};

TEST_F(SeamQueries, NodeAnswersCarryEveryFieldInTheirDocumentedOrder) {
  const Json panel = platform::nodeJson(runtime.root(), "panel");
  EXPECT_EQ(keysOf(panel), (std::vector<std::string>{"path", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                                                     "visible", "width", "height", "bounds", "frame", "totalFrames",
                                                     "playing", "text", "mask", "children"}));
  EXPECT_EQ(panel["path"], "panel");
  EXPECT_EQ(panel["x"], 100);
  EXPECT_EQ(panel["scaleX"], 2);
  EXPECT_EQ(panel["visible"], true);
  // The sprite draws nothing itself. Its width comes from the child box, 30 times the scaleX of 2,
  // while the height keeps its 20 because scaleY was left alone.
  EXPECT_EQ(panel["width"], 60) << "width is read in the parent's space";
  EXPECT_EQ(panel["height"], 20);
  EXPECT_EQ(panel["bounds"], Json::array({100, 50, 60, 20}));
  EXPECT_EQ(panel["children"], Json::array({"box"}));
  // Fields that do not apply stay in the object with a null value. Reading an absent key through
  // the const operator[] is not allowed, so leaving such fields out would break these reads as
  // well as the order check above.
  for (const char* inapplicable : {"frame", "totalFrames", "playing", "text", "mask"}) {
    EXPECT_TRUE(panel[inapplicable].is_null()) << inapplicable;
  }
  // The box's own rectangle is (0, 0, 30, 20). The answer equals the panel's because the panel's
  // offset and scale are applied on the way to the screen.
  EXPECT_EQ(platform::nodeJson(runtime.root(), "panel/box")["bounds"], Json::array({100, 50, 60, 20}))
      << "bounds are in screen space";
}

TEST_F(SeamQueries, ClipsTextsAndMasksFillTheirOwnFields) {
  const Json anim = platform::nodeJson(runtime.root(), "anim");
  EXPECT_EQ(anim["frame"], 3);
  EXPECT_EQ(anim["totalFrames"], 5);
  EXPECT_EQ(anim["playing"], false);
  EXPECT_TRUE(anim["text"].is_null());

  const Json caption = platform::nodeJson(runtime.root(), "caption");
  EXPECT_EQ(caption["text"], "Hello");
  EXPECT_TRUE(caption["frame"].is_null());
  // The bounds match the 120 by 30 given to the constructor, not the space that the letters of
  // "Hello" take up.
  EXPECT_EQ(caption["bounds"], Json::array({0, 0, 120, 30}));

  const Json view = platform::nodeJson(runtime.root(), "view");
  // The mask is reported as a full path that can be used in another query, while children are
  // listed by bare name. The mask node still counts as a child.
  EXPECT_EQ(view["mask"], "view/scope");
  EXPECT_EQ(view["bounds"], Json::array({0, 0, 400, 300})) << "a mask adds nothing to bounds";
  EXPECT_EQ(view["children"], Json::array({"scene", "scope"}));
}

// Having nothing drawn differs from not being present: the node still answers with an object, its
// bounds are null and its width is the number 0.
TEST_F(SeamQueries, AnUndrawnNodeHasNoBounds) {
  runtime.root().addChild(engine::makeSprite("empty"));
  const Json empty = platform::nodeJson(runtime.root(), "empty");
  EXPECT_TRUE(empty["bounds"].is_null());
  EXPECT_EQ(empty["width"], 0);
  EXPECT_TRUE(platform::drawnPointJson(runtime.root(), "empty").is_null());
}

TEST_F(SeamQueries, PathsThatAreNotPresentAnswerNull) {
  // A slash at either end makes the path invalid instead of being ignored. The node "box" does
  // exist, but under panel, and a path is followed from the root without searching deeper.
  for (const std::string path : {"nothere", "panel/nothere", "panel/", "/panel", "box"}) {
    EXPECT_TRUE(platform::nodeJson(runtime.root(), path).is_null()) << path;
    EXPECT_TRUE(platform::drawnPointJson(runtime.root(), path).is_null()) << path;
    EXPECT_TRUE(platform::handlersJson(runtime, path).is_null()) << path;
  }
}

TEST_F(SeamQueries, FindListsEveryPathEndingInTheName) {
  // A second node named "scene" gives the search two matches. The array comparison is
  // order-sensitive, and panel/scene comes first because panel was added to the root before view.
  runtime.root().child("panel")->addChild(box("scene", 0, 0, 1, 1));
  EXPECT_EQ(platform::findJson(runtime.root(), "scene"), Json({{"paths", Json::array({"panel/scene", "view/scene"})}}));
  // A search without matches answers an object with an empty list, not null, so a caller can read
  // "paths" without a check.
  EXPECT_EQ(platform::findJson(runtime.root(), "nothere"), Json({{"paths", Json::array()}}));
}

TEST_F(SeamQueries, HandlersListNamesByKindForNodesTheRootAndTheAdService) {
  engine::Node& panel = *runtime.root().child("panel");
  // pressB is added before pressA so that the expected list shows the order of registration, which
  // an alphabetical sort would reverse.
  panel.handlers(engine::EventKind::Press).add({"pressB", [] {}});
  panel.handlers(engine::EventKind::Press).add({"pressA", [] {}});
  panel.handlers(engine::EventKind::Tap).add({"tapC", [] {}});
  runtime.root().handlers(engine::EventKind::ReleaseOutside).add({"dropped", [] {}});
  runtime.adHandlers(engine::AdEventKind::Rewarded).add({"payOut", [] {}});

  // A kind without handlers appears with an empty array, so the set of keys does not depend on
  // what has been registered.
  const Json none = Json::array();
  EXPECT_EQ(platform::handlersJson(runtime, "panel"), Json({{"press", {"pressB", "pressA"}},
                                                            {"release", none},
                                                            {"releaseOutside", none},
                                                            {"click", none},
                                                            {"tap", {"tapC"}}}));
  // "root" and "ads" are accepted as names although neither is a child in this tree: the first
  // gives the root node's own handlers, the second those registered on the runtime for ad events.
  EXPECT_EQ(platform::handlersJson(runtime, "root")["releaseOutside"], Json::array({"dropped"}));
  EXPECT_EQ(platform::handlersJson(runtime, "ads"),
            Json({{"receivedAd", none}, {"rewarded", {"payOut"}}, {"videoStarted", none}, {"videoClosed", none}}));
}

TEST(SeamNumber, WholeNumbersBecomeIntegersAndUnwritableOnesNull) {
  EXPECT_TRUE(platform::number(25).is_number_integer());
  EXPECT_EQ(platform::number(25).dump(), "25");
  // As a floating-point value this would print as -0.0. The conversion to an integer drops the
  // sign.
  EXPECT_EQ(platform::number(-0.0).dump(), "0");
  EXPECT_EQ(platform::number(-3970).dump(), "-3970");
  // This is 2^53, up to which every whole number has an exact double. The limit itself still
  // becomes an integer.
  EXPECT_EQ(platform::number(9007199254740992.0).dump(), "9007199254740992");
  EXPECT_TRUE(platform::number(1e300).is_number_float()) << "past 2^53 a whole double is not exact";
  EXPECT_TRUE(platform::number(2.5).is_number_float());
  EXPECT_EQ(platform::number(0.1).dump(), "0.1");
  // JSON has no notation for NaN or infinity, so the value itself becomes null before anything is
  // printed.
  EXPECT_TRUE(platform::number(std::numeric_limits<double>::quiet_NaN()).is_null());
  EXPECT_TRUE(platform::number(std::numeric_limits<double>::infinity()).is_null());
  EXPECT_EQ(platform::pointJson({3970, 3552.5}).dump(), R"({"x":3970,"y":3552.5})");
}

}  // namespace
