/*
 * Drives a screen director over a handful of screens and placed objects, then checks which root
 * children exist, in what order, and what was logged on the way. The fixture gives the director
 * screen definitions with entry scripts, and object definitions with a factory, a span of screens
 * and a z value. Entry scripts, first-frame scripts and the result panel's factory write to one
 * probe log, so the order of steps inside a move can be read from it. Director tests enter screen
 * 1 before they move by label.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/fixtures.h"
#include "engine/node_path.h"
#include "engine/screens.h"

namespace engine {
namespace {

using testing::Probe;
using Names = std::vector<std::string>;

// Screens 1 (intro), 2 "gmenu", 3 "lmenu", 4 "kateg1", 9 "lev1", 10 "lev2", with objects
// that follow the game's spans. Each clip writes its frame-1 script to the probe.
class Screens : public ::testing::Test {
 protected:
  NodePtr root = makeSprite("root");
  HandlerList tickList;
  Probe probe;
  // Declared last so that it is destroyed first, before the root it was built on and the probe and
  // tick list that its callbacks write to.
  std::unique_ptr<ScreenDirector> director;

  Screens() {
    // The label is copied into the returned lambda, because the parameter is long gone when the
    // director runs the script.
    auto entry = [this](const std::string& label) { return [this, label] { probe.log.push_back("enter " + label); }; };
    std::vector<ScreenDef> screens = {
        {1, "", entry("intro")},
        {2, "gmenu",
         [this] {
           probe.log.push_back("enter gmenu");
           tickList.add({"Strelica1", [] {}});
         }},
        {3, "lmenu", entry("lmenu")},
        {4, "kateg1", entry("kateg1")},
        {9, "lev1",
         [this] {
           probe.log.push_back("enter lev1");
           // Finding finish1 here relies on the director building arriving objects before it runs
           // the entry script. Each visit gets a newly built panel, so the click handler lands on
           // an empty list.
           Node* menu = findPath(*root, "finish1/menuF1");
           if (menu) menu->handlers(EventKind::Click).add({"menuF1Click", [] {}});
         }},
        {10, "lev2", entry("lev2")},
    };
    // Gives 2, 3, 4, 9 and 10. An object with this span survives a direct move from a menu to a
    // stage, such as 4 to 9, although 5 to 8 are not in it.
    const std::vector<int> menusAndStages = joinSpans({screenRange(2, 4), screenRange(9, 10)});
    // The number after each span is the z value that sets the order under the root. finish1 has
    // two definitions, for 9 and for 10, so a move from lev1 to lev2 must swap the object even
    // though the name stays the same.
    std::vector<PlacedObjectDef> objects = {
        {"play1", [] { return sprite("play1", 600, 500); }, {1}, 5, nullptr},
        {"joystick", [this] { return clip("joystick", 170, 590); }, {1, 9, 10}, 3, nullptr},
        {"menu99", [this] { return optionsPanel(); }, menusAndStages, 10, nullptr},
        {"rew1", [] { return sprite("rew1", 1065, 40); }, menusAndStages, 9, nullptr},
        {"back1a", [] { return sprite("back1a", 60, 680); }, {3, 4}, 4, nullptr},
        {"finish1", [this] { return resultPanel(); }, {9}, 6, nullptr},
        {"finish1", [this] { return resultPanel(); }, {10}, 6, nullptr},
        {"bg", [] { return sprite("bg", 0, 0); }, screenRange(1, 10), -5, nullptr},
    };
    director = std::make_unique<ScreenDirector>(*root, std::move(screens), std::move(objects));
  }

  static NodePtr sprite(const std::string& name, double x, double y) {
    NodePtr n = makeSprite(name);
    n->x = x;
    n->y = y;
    return n;
  }

  NodePtr clip(const std::string& name, double x, double y) {
    // Five frames leave room for a test to park the clip on a later one. The script on frame 1
    // stops it, so it stays there until something moves it.
    ClipPtr c = makeClip(name, 5);
    c->x = x;
    c->y = y;
    c->setFrameScript(1, [this, name](Clip& self) {
      probe.log.push_back(name + " frame 1");
      self.stop();
    });
    return c;
  }

  // Registers its own tick handler when it is created, as the options panel does.
  NodePtr optionsPanel() {
    NodePtr panel = clip("menu99", -1200, 375);
    // Replaces the frame-1 script that clip() has just set, so a new panel logs its first frame
    // once and also registers its tick handler.
    asClip(panel.get())->setFrameScript(1, [this](Clip& self) {
      probe.log.push_back("menu99 frame 1");
      tickList.add({"UGscore1", [] {}});
      self.stop();
    });
    panel->addChild(makeSprite("close1"));
    return panel;
  }

  NodePtr resultPanel() {
    // Records whether an earlier finish1 is still in the tree at build time, which lets tests
    // prove that leaving objects go before arriving ones are made.
    probe.log.push_back(std::string("build finish1, old one ") + (findPath(*root, "finish1") ? "present" : "gone"));
    NodePtr panel = clip("finish1", 667, 2500);
    panel->addChild(makeSprite("menuF1"));
    return panel;
  }

  Names rootNames() const {
    Names out;
    for (const NodePtr& c : root->children()) out.push_back(c->name);
    return out;
  }

  Node* get(const char* path) { return findPath(*root, path); }

  void go(std::initializer_list<const char*> labels) {
    // A failed assertion ends this helper but not the test that called it, which then goes on from
    // the last screen reached.
    for (const char* label : labels) ASSERT_TRUE(director->moveTo(label)) << label;
  }
};

TEST_F(Screens, LaunchBuildsScreenOneThenRunsItsEntry) {
  director->enter(1);
  EXPECT_EQ(director->current(), 1);
  EXPECT_EQ(director->currentLabel(), "");
  // Ascending z value: bg -5, joystick 3, play1 5. The definitions name play1 first and bg last,
  // so their own order does not decide.
  EXPECT_EQ(rootNames(), (Names{"bg", "joystick", "play1"}));
  EXPECT_EQ(probe.log, (Names{"joystick frame 1", "enter intro"}));
}

TEST_F(Screens, ObjectWithinItsSpanIsKeptWithItsStateAndHandlers) {
  director->enter(1);
  go({"gmenu"});
  Node* panel = get("menu99");
  ASSERT_NE(panel, nullptr);
  // A raw pointer could match a new node that happens to reuse the address. The weak reference
  // locks only while the original node lives.
  const NodeRef kept = panel->weak_from_this();
  panel->x = 667;
  panel->child("close1")->handlers(EventKind::Click).add({"c1Click", [] {}});
  asClip(panel)->gotoAndStop(3);
  panel->addChild(makeSprite("extra"));
  // Screens 3, 4 and 9 all lie in the panel's span, so none of these moves may rebuild it.
  go({"lmenu", "kateg1", "lev1"});
  ASSERT_EQ(get("menu99"), kept.lock().get());
  EXPECT_DOUBLE_EQ(panel->x, 667);
  EXPECT_EQ(asClip(panel)->currentFrame(), 3);
  EXPECT_EQ(panel->children().size(), 2u);
  EXPECT_EQ(panel->child("close1")->handlers(EventKind::Click).names(), (Names{"c1Click"}));
}

TEST_F(Screens, LeavingTheSpanRemovesTheObjectAndItsHandlers) {
  director->enter(1);
  go({"gmenu", "lmenu"});
  Node* back = get("back1a");
  ASSERT_NE(back, nullptr);
  back->handlers(EventKind::Click).add({"back1aClick", [] {}});
  const NodeRef gone = back->weak_from_this();
  // Screen 2 is outside the span of back1a, which is 3 and 4. Expiry shows more than absence from
  // the tree: no owner is left anywhere, so the click handler went with the node.
  go({"gmenu"});
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(get("back1a"), nullptr);
}

TEST_F(Screens, EnteringTheSpanAgainCreatesAFreshObject) {
  director->enter(1);
  go({"gmenu", "lmenu"});
  Node* first = get("back1a");
  first->x = 999;
  first->handlers(EventKind::Click).add({"back1aClick", [] {}});
  const NodeRef old = first->weak_from_this();
  // Passing through gmenu leaves the span and lmenu enters it again, so the factory has to run a
  // second time and the changed x is lost.
  go({"gmenu", "lmenu"});
  Node* fresh = get("back1a");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(old.expired());
  EXPECT_DOUBLE_EQ(fresh->x, 60);
  EXPECT_TRUE(fresh->handlers(EventKind::Click).empty());
}

TEST_F(Screens, MovingToTheCurrentScreenChangesNothing) {
  director->enter(1);
  go({"gmenu"});
  Node* panel = get("menu99");
  // An equal log afterwards shows that neither the entry script nor a first-frame script ran
  // again.
  const Names before = probe.log;
  EXPECT_TRUE(director->moveTo("gmenu"));
  EXPECT_EQ(probe.log, before);
  EXPECT_EQ(get("menu99"), panel);
  EXPECT_EQ(director->current(), 2);
}

TEST_F(Screens, UnknownLabelIsRefusedAndChangesNothing) {
  director->enter(1);
  const Names before = rootNames();
  EXPECT_FALSE(director->moveTo("lev99"));
  EXPECT_FALSE(director->moveTo(""));
  EXPECT_EQ(director->current(), 1);
  EXPECT_EQ(rootNames(), before);
}

TEST_F(Screens, ObjectsStandByZOrderAndAboveLooseNodesBelowThem) {
  struct Case {
    std::vector<const char*> moves;
    Names order;
  };
  // In the last case finish1 and joystick leave on the way to kateg1 and back1a arrives. With z
  // value 4 it must slot in between the kept bg (-5) and rew1 (9), not at the end.
  const Case cases[] = {
      {{}, {"bg", "joystick", "play1"}},
      {{"gmenu"}, {"bg", "rew1", "menu99"}},
      {{"gmenu", "lmenu"}, {"bg", "back1a", "rew1", "menu99"}},
      {{"gmenu", "lev1"}, {"bg", "joystick", "finish1", "rew1", "menu99"}},
      {{"gmenu", "lev1", "kateg1"}, {"bg", "back1a", "rew1", "menu99"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.moves.size() << " moves");
    // Clears what the previous case left behind, so that each case builds its order from an empty
    // root.
    root->removeAllChildren();
    director->enter(1);
    for (const char* label : c.moves) ASSERT_TRUE(director->moveTo(label));
    EXPECT_EQ(rootNames(), c.order);
  }
}

TEST_F(Screens, NodesFromNoDefinitionStayThroughMoves) {
  director->enter(1);
  go({"gmenu", "lev1"});
  // Added straight to the root, so no definition covers it and no move may remove it. It also
  // stays last: the new finish1 and back1a are inserted below it by z value.
  root->addChild(makeSprite("hole"));
  go({"lev2"});
  EXPECT_EQ(rootNames(), (Names{"bg", "joystick", "finish1", "rew1", "menu99", "hole"}));
  go({"kateg1"});
  EXPECT_EQ(rootNames(), (Names{"bg", "back1a", "rew1", "menu99", "hole"}));
}

TEST_F(Screens, SameNameFromAnotherDefinitionIsReplaced) {
  director->enter(1);
  go({"gmenu", "lev1"});
  Node* panel = get("finish1");
  // Marks the old panel, since a new one starts at y 2500.
  panel->y = 375;
  const NodeRef old = panel->weak_from_this();
  probe.log.clear();
  go({"lev2"});
  EXPECT_TRUE(old.expired());
  ASSERT_NE(get("finish1"), nullptr);
  EXPECT_DOUBLE_EQ(get("finish1")->y, 2500);
  // The entry script of lev2 adds no click handler, so an empty list proves that the new panel
  // took nothing over from the old one.
  EXPECT_TRUE(get("finish1/menuF1")->handlers(EventKind::Click).empty());
  // The leaving object is gone before the arriving ones are built.
  EXPECT_EQ(probe.log.front(), "build finish1, old one gone");
}

TEST_F(Screens, LooseNodeUnderAPlacedNameIsNoStandInForTheObject) {
  director->enter(1);
  go({"gmenu"});
  Node& loose = root->addChild(makeSprite("back1a"));
  go({"lmenu"});
  // The loose node neither keeps the director from building its own back1a nor is removed in its
  // favour. Two nodes share the name, and the lookup gives the placed one.
  EXPECT_EQ(findAllPaths(*root, "back1a").size(), 2u);
  EXPECT_NE(get("back1a"), &loose);
  EXPECT_EQ(loose.parent(), root.get());
}

TEST_F(Screens, EntryScriptRunsAfterEveryNewObjectAndItsFirstFrame) {
  director->enter(1);
  go({"gmenu"});
  probe.log.clear();
  go({"lev1"});
  // The joystick's first frame is logged ahead of the building of finish1, so each arriving object
  // is started before the next is made, and the entry script comes after them.
  EXPECT_EQ(probe.log, (Names{"joystick frame 1", "build finish1, old one gone", "finish1 frame 1", "enter lev1"}));
}

TEST_F(Screens, ReturningToAStageGivesItsObjectsFreshWithOneHandler) {
  director->enter(1);
  go({"gmenu", "lev1"});
  get("finish1")->y = 375;
  go({"kateg1", "lev1"});
  EXPECT_DOUBLE_EQ(get("finish1")->y, 2500);
  EXPECT_EQ(get("finish1/menuF1")->handlers(EventKind::Click).names(), (Names{"menuF1Click"}));
}

TEST_F(Screens, CreationHooksRunInTheTreeBeforeFirstFrameScripts) {
  // Hooks see the node attached but not yet started, which leaves a moment to change a clip before
  // its first-frame script runs. A second hook under the same name is added behind the first
  // rather than replacing it.
  director->onCreate("joystick", [this](Node& n) {
    probe.log.push_back(std::string("hook, in tree ") + (n.parent() == root.get() ? "yes" : "no") + ", started " +
                        (asClip(&n)->started() ? "yes" : "no"));
  });
  director->onCreate("joystick", [this](Node&) { probe.log.push_back("second hook"); });
  director->enter(1);
  EXPECT_EQ(probe.log, (Names{"hook, in tree yes, started no", "second hook", "joystick frame 1", "enter intro"}));
}

TEST_F(Screens, PanelRegisteredOnCreationStandsFirstOnTheTickList) {
  director->enter(1);
  go({"gmenu"});
  // The panel registers UGscore1 from its frame-1 script while it is being created, which is
  // before the entry script of gmenu adds Strelica1.
  EXPECT_EQ(tickList.names(), (Names{"UGscore1", "Strelica1"}));
  go({"lmenu", "gmenu", "lmenu", "gmenu"});
  // Each return to gmenu tries to add Strelica1 again, but a name already listed is refused and
  // keeps its place. The panel spans both menus, so its script ran just once.
  EXPECT_EQ(tickList.names(), (Names{"UGscore1", "Strelica1"}));
  EXPECT_EQ(std::count(probe.log.begin(), probe.log.end(), "menu99 frame 1"), 1);
}

TEST_F(Screens, StepsAfterTheMoveRunAfterTheEntryScript) {
  director->enter(1);
  go({"gmenu", "lev1"});
  get("finish1/menuF1")->handlers(EventKind::Click).add({"exit", [this] {
                                                           // The entry script runs inside this call, so the
                                                           // next line is logged after it. The same move takes
                                                           // finish1 off the tree while a handler on its child
                                                           // is still running.
                                                           director->moveTo("kateg1");
                                                           probe.log.push_back("cpuScore = 0");
                                                         }});
  probe.log.clear();
  get("finish1/menuF1")->handlers(EventKind::Click).runEach();
  EXPECT_EQ(probe.log, (Names{"enter kateg1", "cpuScore = 0"}));
  EXPECT_EQ(director->currentLabel(), "kateg1");
}

TEST(Spans, RangesJoinIntoOneSortedSet) {
  EXPECT_EQ(screenRange(9, 12), (std::vector<int>{9, 10, 11, 12}));
  EXPECT_TRUE(screenRange(5, 4).empty());
  // The inputs overlap at 2, 10 and 11 and arrive out of order; the result is sorted with each
  // number once.
  EXPECT_EQ(joinSpans({screenRange(9, 11), {2}, screenRange(10, 12), {2, 3}}), (std::vector<int>{2, 3, 9, 10, 11, 12}));
  PlacedObjectDef def;
  // Holds 2 and 9 to 18, so 3 falls in the gap and 19 lies just past the end.
  def.span = joinSpans({{2}, screenRange(9, 18)});
  EXPECT_TRUE(def.spans(2));
  EXPECT_TRUE(def.spans(18));
  EXPECT_FALSE(def.spans(3));
  EXPECT_FALSE(def.spans(19));
}

}  // namespace
}  // namespace engine
