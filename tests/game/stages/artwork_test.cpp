/*
 * Checks the artwork of the scored stages against the game's rules, first on screens built by
 * themselves and then in the running game. The parameterised tests take a StageCase, which
 * supplies the expected figures, and a fresh screen they can move about freely. Most measurements
 * are in screen coordinates, so a test has to place the scene with aimAt before it measures. The
 * later tests walk through real stages and need ticks between aiming, firing and reading, because
 * handlers move the scene and the panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "assets/screen_numbers.h"
#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "game/stage_fixture.h"
#include "game/stages/built_screen.h"

namespace {

using engine::Rect;
using engine::Vec2;
using ::testing::Contains;
using ::testing::IsSupersetOf;
using testing_support::BuiltScreen;

constexpr double kViewW = 1334, kViewH = 750;
// Where the probe stands when no shot is being judged. It must stay clear of the scene at any aim
// and pulse size.
constexpr Vec2 kParking{3970, 3552};

// What the game's rules fix for a scored stage, written out here rather than read from the
// artwork, so a wrong number there shows as a failure.
struct StageCase {
  // Categories run from 1 to 4 and stages from 1 to 10 here; hole() relies on the stage range.
  int category;
  int stage;

  bool scope() const { return category == 4; }
  // Stage 7 is a gold mark stage in all four categories, stage 3 in all but the third.
  bool goldOnly() const { return stage == 7 || (stage == 3 && category != 3); }
  int screen() const { return assets::stageScreen(category, stage); }
  // Given as left, top, width and height, so the range aim runs from 80 to 800 across and from 100
  // to 670 down.
  Rect aimBounds() const { return scope() ? Rect::of(60, 0, 1140, 700) : Rect::of(80, 100, 720, 570); }
  Vec2 crosshair() const { return scope() ? Vec2{667, 375} : Vec2{667, 506}; }
  Vec2 sceneSize() const { return scope() ? Vec2{3872, 2592} : Vec2{2200, 1462.5}; }
  // The largest size a pulse gives the scene, at the moment it starts.
  Vec2 pulseStart() const { return scope() ? Vec2{4500, 3000} : Vec2{2170, 1490}; }
  // The hole's size for the stage, with stage 1 at index 0. A stage outside 1 to 10 would read
  // beyond the table.
  double hole() const {
    static constexpr double kRange[] = {12, 9, 9, 9, 7, 6, 6, 5, 4, 3};
    static constexpr double kScope[] = {18, 10, 7, 5, 4, 3, 2, 1.5, 1.2, 1};
    return (scope() ? kScope : kRange)[stage - 1];
  }
  // For the range this is (440, 385), for the scope (630, 350).
  Vec2 aimStart() const { return aimBounds().centre(); }
  std::array<Vec2, 4> aimCorners() const {
    const Rect b = aimBounds();
    return {Vec2{b.x, b.y}, Vec2{b.right(), b.y}, Vec2{b.x, b.bottom()}, Vec2{b.right(), b.bottom()}};
  }
  // The scene points the crosshair can reach.
  Rect window() const {
    // The scene stands at the negated aim, so the crosshair sees the scene point crosshair + aim.
    // On the range that spans 667 + 80 = 747 to 1467 across and 606 to 1176 down.
    const Rect b = aimBounds();
    const Vec2 c = crosshair();
    return Rect::of(c.x + b.x, c.y + b.y, b.width, b.height);
  }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StageCase. Without it a failure would print the case as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << assets::stageLabel(c.category, c.stage); }

std::vector<StageCase> allStages() {
  std::vector<StageCase> out;
  for (int c = 1; c <= 4; ++c) {
    for (int s = 1; s <= 10; ++s) out.push_back({c, s});
  }
  return out;
}

// The label becomes part of the test name, so it has to differ for each stage.
std::string caseName(const ::testing::TestParamInfo<StageCase>& testCase) {
  return assets::stageLabel(testCase.param.category, testCase.param.stage);
}

// An empty inner rectangle is refused, since missing artwork would otherwise pass as lying inside.
// Shared edges are allowed.
bool inside(const Rect& outer, const Rect& inner) {
  return !inner.empty && inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// Half a unit in from the edges, so the points lie within the view and not on its border.
const std::array<Vec2, 4> kViewCorners = {Vec2{0.5, 0.5}, Vec2{kViewW - 0.5, 0.5}, Vec2{0.5, kViewH - 0.5},
                                          Vec2{kViewW - 0.5, kViewH - 0.5}};

class StageArtwork : public ::testing::TestWithParam<StageCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
  // here.
  StageArtwork() : built(GetParam().screen()) {}

  // Stands the scene and the backdrop where the scene follow puts them for this aim.
  void aimAt(Vec2 aim) {
    engine::Node& scene = built.at("mc_scene");
    scene.x = -aim.x;
    scene.y = -aim.y;
    engine::Node& back = built.at("backpic");
    // The backdrop moves two thirds as far as the scene, which makes it look more distant: an aim
    // of 600 shifts it by 400.
    back.x = -aim.x / 1.5;
    back.y = -aim.y / 1.5;
  }
  Vec2 centreOf(const std::string& path) { return engine::screenBounds(built.at(path)).centre(); }

  BuiltScreen built;
};

TEST_P(StageArtwork, HoldsEveryObjectTheGameReachesByName) {
  const StageCase& c = GetParam();
  EXPECT_THAT(built.names(), IsSupersetOf({"backpic", "mc_scene", "mc_scene2", "mcPlayer", "player2", "Bullet",
                                           "joystick", "Joy_okvir", "Fbtn_mc", "gun1", "menu1", "cpuScoreText",
                                           "brojac1", "timer1", "timebanner1", "finish1", "medalNotif1"}));
  // Compared in both directions, so a how-to banner on a later stage fails just as a missing one
  // on stage 1 does. The reticle is held to the scope stages in the same way.
  EXPECT_EQ(built.find("headbanner1") != nullptr, c.stage == 1);
  EXPECT_EQ(built.find("reticle1") != nullptr, c.scope());
  EXPECT_THAT(built.childNames("mc_scene/mc_in/t1"),
              IsSupersetOf({"bod7", "bod8", "bod9", "bod10", "gbod9", "gbod10", "stat1", "stat2"}));
  EXPECT_THAT(built.childNames("finish1"),
              IsSupersetOf({"finalscore1", "cash1", "med1", "med2", "med3", "new1", "menuF1", "finaltime1"}));
  EXPECT_THAT(built.childNames("Fbtn_mc"), Contains("F_btn1"));
  // The banners register their handlers on these buttons as their own direct children.
  EXPECT_THAT(built.childNames("timebanner1"), Contains("timestart1"));
  if (c.stage == 1) {
    EXPECT_THAT(built.childNames("headbanner1"), Contains("timestart2"));
  }

  // One frame per tick: a run of the clock takes 900 frames.
  EXPECT_EQ(built.clip("timer1").totalFrames(), 900);
  EXPECT_EQ(built.clip("brojac1").totalFrames(), 30);
  EXPECT_NO_THROW(built.clip("timebanner1"));
  if (c.stage == 1) {
    EXPECT_NO_THROW(built.clip("headbanner1"));
  }
  // Frame 1 is the toast's hidden rest, so a medal's sequence has to start after it.
  for (const char* label : {"bronze1", "silver1", "gold1"})
    EXPECT_GT(built.clip("medalNotif1").frameOf(label), 1) << label;
  for (const char* text : {"cpuScoreText", "finish1/finalscore1", "finish1/cash1", "finish1/finaltime1"}) {
    EXPECT_NE(engine::asText(&built.at(text)), nullptr) << text;
  }
  EXPECT_EQ(engine::asText(&built.at("finish1/finaltime1"))->text, "");
}

TEST_P(StageArtwork, TheResultPanelWaitsOffScreenWithItsAwardsHidden) {
  engine::Node& panel = built.at("finish1");
  // The panel already waits at the middle of the view's width, so raising it changes y alone.
  EXPECT_EQ(panel.x, 667);
  EXPECT_FALSE(engine::screenBounds(panel).overlaps(Rect::of(0, 0, kViewW, kViewH)));
  for (const char* hidden : {"finish1/med1", "finish1/med2", "finish1/med3", "finish1/new1"}) {
    EXPECT_EQ(built.at(hidden).alpha, 0) << hidden;
  }
}

TEST_P(StageArtwork, TheResultPanelOnScreenTakesEveryTouch) {
  built.at("finish1").y = 375;
  // Besides the corners these are the middles of the controls beneath, which must not react while
  // the panel covers them.
  for (Vec2 p : {kViewCorners[0], kViewCorners[1], kViewCorners[2], kViewCorners[3], centreOf("Fbtn_mc/F_btn1"),
                 centreOf("Joy_okvir"), centreOf("menu1")}) {
    engine::Node* target = engine::inputTarget(built.root(), p);
    ASSERT_NE(target, nullptr) << p.x << "," << p.y;
    bool inPanel = false;
    // A touch may land on a child of the panel, so the walk goes up through the parents and
    // accepts the panel anywhere on the way.
    for (engine::Node* n = target; n; n = n->parent()) inPanel = inPanel || n == &built.at("finish1");
    EXPECT_TRUE(inPanel) << p.x << "," << p.y << " reaches " << target->name;
  }
  EXPECT_EQ(engine::inputTarget(built.root(), centreOf("finish1/menuF1")), &built.at("finish1/menuF1"));
}

// A pulse sizes the scene by width and height. If the drawn size differed from the end size, the
// scene would be left at a scale other than 1, and scene points would no longer match the screen
// one to one.
TEST_P(StageArtwork, TheSceneRestsExactlyAtThePulsesEndSize) {
  const Rect bounds = engine::contentBounds(built.at("mc_scene"));
  EXPECT_DOUBLE_EQ(bounds.x, 0);
  EXPECT_DOUBLE_EQ(bounds.y, 0);
  EXPECT_DOUBLE_EQ(bounds.width, GetParam().sceneSize().x);
  EXPECT_DOUBLE_EQ(bounds.height, GetParam().sceneSize().y);
  EXPECT_EQ(built.at("mc_scene").scaleX, 1);
  EXPECT_EQ(built.at("mc_scene").scaleY, 1);
}

TEST_P(StageArtwork, TheTargetSitsInsideTheReachableWindowWithItsBullAtTheStart) {
  const StageCase& c = GetParam();
  // With a zero aim the scene stands at the origin, so screen bounds equal scene coordinates and
  // can be held against window().
  aimAt({0, 0});
  EXPECT_TRUE(inside(c.window(), engine::screenBounds(built.at("mc_scene/mc_in/t1"))));
  EXPECT_TRUE(c.window().contains(engine::screenBounds(built.at("mc_scene/mc_in/t1/gbod10")).centre()));
  // The aim starts in the middle of its bounds, where the crosshair must look at the bull.
  const engine::Node& aim = built.at("mcPlayer");
  EXPECT_EQ(aim.x, c.aimStart().x);
  EXPECT_EQ(aim.y, c.aimStart().y);
  // From here the scene has moved, and the bull must lie under the crosshair in screen
  // coordinates.
  aimAt(c.aimStart());
  EXPECT_TRUE(engine::pointTest(built.at("mc_scene/mc_in/t1/bod10"), c.crosshair()));
  EXPECT_EQ(built.at("player2").x, c.crosshair().x);
  EXPECT_EQ(built.at("player2").y, c.crosshair().y);
}

// The margin is small on the range: at the far corner the scene's right edge is at 2200 - 800 =
// 1400 for a view 1334 wide, and its bottom at 1462.5 - 670 = 792.5 for a height of 750.
TEST_P(StageArtwork, SceneAndBackdropFillTheViewAtEveryCornerOfTheAimBounds) {
  for (Vec2 aim : GetParam().aimCorners()) {
    aimAt(aim);
    const Rect back = engine::screenBounds(built.at("backpic"));
    EXPECT_TRUE(inside(back, Rect::of(0, 0, kViewW, kViewH))) << "aim " << aim.x << "," << aim.y;
    // Bounds would hide a hole or a cut corner in the drawing, so the corners are also tested
    // against the shapes themselves.
    for (Vec2 corner : kViewCorners) {
      EXPECT_TRUE(engine::pointTest(built.at("mc_scene"), corner)) << "aim " << aim.x << "," << aim.y;
      EXPECT_TRUE(engine::pointTest(built.at("backpic"), corner)) << "aim " << aim.x << "," << aim.y;
    }
  }
}

TEST_P(StageArtwork, TheParkedProbeMeetsNoSceneAtAnyCornerEvenMidPulse) {
  const StageCase& c = GetParam();
  engine::Node& probe = built.at("Bullet");
  EXPECT_EQ(probe.x, kParking.x);
  EXPECT_EQ(probe.y, kParking.y);
  // An empty box meets nothing, so without this check all the tests below would pass for a probe
  // with no drawing.
  ASSERT_FALSE(engine::screenBounds(probe).empty);
  engine::Node& scene = built.at("mc_scene");
  for (Vec2 aim : c.aimCorners()) {
    aimAt(aim);
    // The round before left the scene at its pulse size, so the resting size is set again first.
    engine::setWidth(scene, c.sceneSize().x);
    engine::setHeight(scene, c.sceneSize().y);
    EXPECT_FALSE(engine::boxTest(probe, scene)) << "aim " << aim.x << "," << aim.y;
    // On the scope stages the pulse reaches 4500 - 60 = 4440 across, past the probe's x of 3970.
    // What keeps them apart is y: 3000 at most, against 3552. On the range the pulse starts
    // narrower than the resting scene but taller, so both sizes are tested.
    engine::setWidth(scene, c.pulseStart().x);
    engine::setHeight(scene, c.pulseStart().y);
    EXPECT_FALSE(engine::boxTest(probe, scene)) << "pulse at aim " << aim.x << "," << aim.y;
  }
}

TEST_P(StageArtwork, TheGoldMarkStandsApartFromTheRings) {
  aimAt({0, 0});
  engine::Node& t1 = built.at("mc_scene/mc_in/t1");
  const Rect mark = engine::screenBounds(*t1.child("gbod9"));
  const Vec2 m = mark.centre();
  // Slightly less than the outer radius, so the sample points fall on the mark's outermost band.
  const double r = mark.width / 2 * 0.98;
  // Sixteen points, 22.5 degrees apart, go once round the mark.
  for (int i = 0; i < 16; ++i) {
    const double a = i * engine::kPi / 8;
    const Vec2 p{m.x + r * std::cos(a), m.y + r * std::sin(a)};
    // Confirms that the point is on the mark; otherwise the misses below would prove nothing.
    ASSERT_TRUE(engine::pointTest(*t1.child("gbod9"), p));
    for (const char* ring : {"bod7", "bod8", "bod9", "bod10"})
      EXPECT_FALSE(engine::pointTest(*t1.child(ring), p)) << ring;
  }
  EXPECT_TRUE(engine::pointTest(*t1.child("gbod10"), m));
  // The outer mark is a ring with an open middle, which belongs to gbod10.
  EXPECT_FALSE(engine::pointTest(*t1.child("gbod9"), m));
  EXPECT_TRUE(engine::pointTest(*t1.child("stat2"), m));
  const Vec2 bull = engine::screenBounds(*t1.child("bod10")).centre();
  const Rect face = engine::screenBounds(*t1.child("bod7"));
  EXPECT_TRUE(engine::pointTest(*t1.child("stat1"), bull));
  // Two units in from the left edge of the outermost ring, so stat1 has to reach across the whole
  // face and not just the bull.
  EXPECT_TRUE(engine::pointTest(*t1.child("stat1"), {face.x + 2, bull.y}));
  // The two statistics regions stay apart here, so a hit on the mark is not also counted for the
  // face.
  EXPECT_FALSE(engine::pointTest(*t1.child("stat1"), m));
}

TEST_P(StageArtwork, AGoldMarkStageSaysSoOnItsStartBanner) {
  const std::string text = built.allText("timebanner1");
  // A gold mark stage must say so, and any other stage must not.
  EXPECT_EQ(text.find("gold mark") != std::string::npos, GetParam().goldOnly()) << text;
  EXPECT_NE(text.find("Stage " + std::to_string(GetParam().stage)), std::string::npos) << text;
}

TEST_P(StageArtwork, AHoleIsASensibleShareOfTheBull) {
  const double bull = engine::width(built.at("mc_scene/mc_in/t1/bod10"));
  // Ties the bull's drawn width to the hole's size: with a hole of 12 on the first range stage,
  // the bull has to be 30 to 96 wide.
  const double ratio = bull / GetParam().hole();
  EXPECT_GE(ratio, 2.5);
  EXPECT_LE(ratio, 8.0);
}

TEST_P(StageArtwork, TheSpottingScopeShowsTheTargetInSceneCoordinates) {
  const StageCase& c = GetParam();
  aimAt(c.aimStart());
  engine::Node& view = built.at("mc_scene2");
  engine::Node& copy = *view.child("target");
  engine::Node& t1 = built.at("mc_scene/mc_in/t1");
  // The copy stands at the same coordinates inside the inset as the target does in the scene. A
  // hole can therefore be added to both with one pair of numbers.
  EXPECT_EQ(copy.x, t1.x);
  EXPECT_EQ(copy.y, t1.y);
  // A hole the game adds at a scene point shows on the copy at the same point of the target.
  const Vec2 bull{t1.x, t1.y};
  // Takes the scene point through the inset's own transform and expects to land on the copy's
  // bull.
  const Vec2 shown = engine::localToGlobal(view, bull);
  const Vec2 copyBull = engine::screenBounds(*copy.child("bod10")).centre();
  EXPECT_NEAR(shown.x, copyBull.x, 1e-6);
  EXPECT_NEAR(shown.y, copyBull.y, 1e-6);

  engine::Node* mask = view.mask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->name, "scope2mask");
  const Rect round = engine::screenBounds(*mask);
  // These four checks keep the round inset within the upper right quarter of the view.
  EXPECT_GT(round.x, kViewW / 2);
  EXPECT_LT(round.bottom(), kViewH / 2);
  EXPECT_GT(round.y, 0);
  EXPECT_LT(round.right(), kViewW);
  // The part that scores sits in the middle of the inset.
  const char* focus = c.goldOnly() ? "gbod10" : "bod10";
  const Vec2 middle = engine::screenBounds(*copy.child(focus)).centre();
  EXPECT_NEAR(middle.x, round.centre().x, 0.5);
  EXPECT_NEAR(middle.y, round.centre().y, 0.5);
  // Its rim draws over it and over the holes the game adds.
  const auto& kids = built.root().children();
  // Children draw in list order, so a higher index lies on top. A name that is not found gives the
  // list's size.
  const auto order = [&](const char* name) {
    for (size_t i = 0; i < kids.size(); ++i) {
      if (kids[i]->name == name) return i;
    }
    return kids.size();
  };
  EXPECT_LT(order("mc_scene2"), order("scope2frame"));
  // A missing frame would get the list's size and so pass the check above; this one proves that it
  // exists.
  EXPECT_LT(order("scope2frame"), kids.size());
}

TEST_P(StageArtwork, TheCrosshairIsTheScopeOnTheLongRangeAlone) {
  const StageCase& c = GetParam();
  engine::Node& crosshair = built.at("player2");
  // Touches have to pass through the crosshair to whatever lies beneath it.
  EXPECT_FALSE(crosshair.mouseEnabled);
  // The shape checks that follow concern the scope picture alone.
  if (!c.scope()) return;
  // The scope must cover points 285 from its middle at (667, 375) and end before 320.
  EXPECT_TRUE(engine::pointTest(crosshair, {667 + 285, 375}));
  EXPECT_TRUE(engine::pointTest(crosshair, {667, 375 - 285}));
  EXPECT_FALSE(engine::pointTest(crosshair, {667 + 320, 375}));
  engine::Node& reticle = built.at("reticle1");
  for (Vec2 corner : kViewCorners) EXPECT_TRUE(engine::pointTest(reticle, corner));
  // This point is about 212 from the middle, inside the opening through which the scene is seen.
  EXPECT_FALSE(engine::pointTest(reticle, {667 + 150, 375 + 150}));
  // The dark surround leaves the spotting scope in view.
  const Vec2 inset = engine::screenBounds(*built.at("mc_scene2").mask()).centre();
  EXPECT_FALSE(engine::pointTest(reticle, inset));
  EXPECT_FALSE(reticle.mouseEnabled);
}

TEST_P(StageArtwork, TheBannersLeaveTheControlsFree) {
  for (const char* control : {"Fbtn_mc/F_btn1", "menu1", "Joy_okvir"}) {
    // The control itself must be the target; a banner or a decoration lying over it would be
    // returned instead.
    EXPECT_EQ(engine::inputTarget(built.root(), centreOf(control)), &built.at(control)) << control;
  }
  if (GetParam().stage == 1) {
    EXPECT_EQ(engine::inputTarget(built.root(), centreOf("headbanner1/timestart2")),
              &built.at("headbanner1/timestart2"));
    // One step at a time: the how-to card hides the start banner whole until it is tapped away.
    const engine::Rect start = engine::screenBounds(built.at("timebanner1"));
    // The middle and two opposite corners, taken 4 units in so they are surely on the start
    // banner's area.
    for (const Vec2 p : {start.centre(), Vec2{start.x + 4, start.y + 4}, Vec2{start.right() - 4, start.bottom() - 4}}) {
      // Climbs from the touched node until it meets the how-to banner. A null at the end means
      // that the tap went elsewhere.
      const engine::Node* hit = engine::inputTarget(built.root(), p);
      while (hit && hit != &built.at("headbanner1")) hit = hit->parent();
      EXPECT_NE(hit, nullptr) << "a tap at " << p.x << "," << p.y << " lands on the how-to card";
    }
    // Moves the how-to card to where a tap on its button sends it. On stage 1 the start button
    // below cannot be reached until then.
    built.at("headbanner1").y = -1500;
  }
  EXPECT_EQ(engine::inputTarget(built.root(), centreOf("timebanner1/timestart1")), &built.at("timebanner1/timestart1"));
  // The top bar is never covered.
  for (const char* hud : {"brojac1", "score_plate", "timer1"}) {
    for (const char* banner : {"timebanner1", "headbanner1"}) {
      // Skips a banner the stage lacks and the how-to banner just moved above the view.
      if (engine::Node* b = built.root().child(banner); b && b->y > 0) {
        EXPECT_FALSE(engine::screenBounds(built.at(hud)).overlaps(engine::screenBounds(*b->child("card")))) << hud;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScoredStages, StageArtwork, ::testing::ValuesIn(allStages()), caseName);

// Compares stages with each other, so it builds its own screens and does not use the per-stage
// fixture.
TEST(StageTargets, BullsShrinkStageByStageInEveryCategory) {
  for (int category = 1; category <= 4; ++category) {
    // Larger than any bull, so that stage 1 has something to be smaller than. Starting again for
    // each category keeps the categories independent.
    double previous = 1e9;
    for (int stage = 1; stage <= 10; ++stage) {
      BuiltScreen built(assets::stageScreen(category, stage));
      const double bull = engine::width(built.at("mc_scene/mc_in/t1/bod10"));
      EXPECT_LT(bull, previous) << assets::stageLabel(category, stage);
      previous = bull;
    }
  }
}

// Jumps the clock of one built stage to chosen frames, with no game running.
class StageClock : public ::testing::Test {
 protected:
  StageClock() : built(assets::stageScreen(1, 1)) {}
  std::string seconds(int frame) {
    engine::Clip& clock = built.clip("timer1");
    clock.gotoAndStop(frame);
    return engine::asText(clock.child("seconds"))->text;
  }
  bool red(int frame) {
    engine::Clip& clock = built.clip("timer1");
    clock.gotoAndStop(frame);
    const engine::Color c = engine::asText(clock.child("seconds"))->style.color;
    // White and greys have equal red and green, so their difference is 0; only a clear lean to red
    // passes.
    return c.r - c.g > 0.2;
  }
  BuiltScreen built;
};

// 900 frames stand for 15 seconds, 60 to a second. Counting the current frame, frame 60 has 841
// left, which is 14 whole seconds. Frame 600 has 301 left and is not yet red; frame 601 has
// exactly 300, five seconds, and is.
TEST_F(StageClock, ShowsTheWholeSecondsLeftAndTurnsRedUnderFive) {
  struct Row {
    int frame;
    const char* shown;
    bool red;
  };
  for (const Row& row : {Row{1, "15", false}, Row{60, "14", false}, Row{540, "6", false}, Row{600, "5", false},
                         Row{601, "5", true}, Row{841, "1", true}, Row{900, "0", true}}) {
    EXPECT_EQ(seconds(row.frame), row.shown) << row.frame;
    EXPECT_EQ(red(row.frame), row.red) << row.frame;
  }
}

TEST(ShotCounter, ShowsTheRoundsLeftOnEveryFrame) {
  BuiltScreen built(assets::stageScreen(2, 5));
  engine::Clip& counter = built.clip("brojac1");
  for (int frame : {1, 2, 5, 10, 11, 12, 29, 30}) {
    counter.gotoAndStop(frame);
    // Frame 1 shows ten rounds and frame 10 the last one; from frame 11 on none are left, up to
    // the counter's last frame, 30.
    const int left = frame <= 10 ? 11 - frame : 0;
    int lit = 0, rounds = 0;
    for (const engine::NodePtr& c : counter.children()) {
      // rfind with position 0 matches only at the start of the name, so this keeps the children
      // whose names begin with "round".
      if (c->name.rfind("round", 0) != 0) continue;
      ++rounds;
      // A spent round stays in the clip with another alpha, which is why the total remains ten
      // while the lit ones fall.
      lit += c->alpha == 1 ? 1 : 0;
    }
    EXPECT_EQ(rounds, 10);
    EXPECT_EQ(lit, left) << frame;
    EXPECT_EQ(engine::asText(counter.child("left"))->text, std::to_string(left)) << frame;
  }
}

// The scored stages' toast and the hits stage's notice share their timing.
TEST(MedalToast, EachSequenceShowsItsOwnToastAndReturnsToItsHiddenRest) {
  for (const int screen : {assets::stageScreen(3, 2), assets::stageScreen(5, 2)}) {
    SCOPED_TRACE(screen);
    BuiltScreen built(screen);
    engine::Clip& toast = built.clip("medalNotif1");
    // Lists the parts that would be seen: visible, and not fully transparent.
    const auto shown = [&] {
      std::vector<std::string> out;
      for (const engine::NodePtr& c : toast.children()) {
        if (c->visible && c->alpha > 0) out.push_back(c->name);
      }
      return out;
    };
    EXPECT_FALSE(toast.isPlaying());
    EXPECT_TRUE(shown().empty());
    for (const char* label : {"bronze1", "silver1", "gold1"}) {
      toast.gotoAndPlay(std::string(label));
      // Ten ticks in, the toast has to be up, and no other toast with it.
      for (int i = 0; i < 10; ++i) testing_support::tickClip(toast);
      // Drops the label's last character: "bronze1" starts the sequence whose toast is named
      // "bronze".
      EXPECT_EQ(shown(), std::vector<std::string>{std::string(label, std::strlen(label) - 1)}) << label;
      // Ends the wait after about 400 ticks, so a clip that never stops fails the checks below and
      // does not hang the test.
      int guard = 0;
      while (toast.isPlaying() && guard++ < 400) testing_support::tickClip(toast);
      EXPECT_EQ(toast.currentFrame(), 1) << label;
      EXPECT_FALSE(toast.isPlaying()) << label;
      EXPECT_TRUE(shown().empty()) << label;
    }
  }
}

// The artwork as the real game plays it.
class StageArtworkInPlay : public testing_support::StageFixture {
 protected:
  // Lets the last shot's kick and pulse settle, then aims the crosshair at a part of the target.
  void aimAtPart(const std::string& part) {
    // The kick moves the aim and the pulse resizes the scene, so a position measured earlier would
    // already be out of date at the shot.
    headless.tick(30);
    engine::Node& aim = object("mcPlayer");
    const Vec2 p = engine::screenBounds(object("mc_scene/mc_in/t1/" + part)).centre();
    // Raising the aim moves the scene the other way. A part 40 to the right of the crosshair needs
    // 40 more aim, which brings it 40 to the left.
    aim.x += p.x - object("player2").x;
    aim.y += p.y - object("player2").y;
    // Lets the scene follow the new aim before anything is fired.
    headless.tick();
  }
  void fireWithoutKickNoise() {
    // Two zeros stand ready for the shot's random draws, so the aim is not thrown off. They must
    // be queued right before the shot that uses them.
    headless.random().queue(0);
    headless.random().queue(0);
    fire();
  }
};

TEST_F(StageArtworkInPlay, TheFirstShotFromTheStartingAimScoresTheBullInEveryCategory) {
  reachMainMenu();
  unlockEverything();
  for (int category = 1; category <= 4; ++category) {
    SCOPED_TRACE(category);
    // Goes by screen labels and taps no buttons, so that each category opens with its untouched
    // starting aim.
    game().moveTo("lmenu");
    game().moveTo("kateg" + std::to_string(category));
    game().moveTo(assets::stageLabel(category, 1));
    fireWithoutKickNoise();
    // The score is exactly 10 in each category, so it has to begin again from zero when a new
    // stage opens.
    EXPECT_EQ(state().stageScore, 10u);
  }
}

TEST_F(StageArtworkInPlay, OnAGoldMarkStageOnlyTheMarkScores) {
  playStage(1, 3);
  fireWithoutKickNoise();
  // The starting aim looks at the bull, which earns nothing on this stage.
  EXPECT_EQ(state().stageScore, 0u);
  aimAtPart("gbod10");
  fireWithoutKickNoise();
  EXPECT_EQ(state().stageScore, 10u);
}

TEST_F(StageArtworkInPlay, TheHowToCardGoesFirstThenTheStartBannerStartsTheClock) {
  playStage(3, 1);
  tap("headbanner1/timestart2");
  EXPECT_EQ(object("headbanner1").y, -1500);
  // Tapping the how-to card away must not start the clock; that is left to the start banner.
  EXPECT_FALSE(engine::asClip(&object("timer1"))->isPlaying());
  tap("timebanner1/timestart1");
  EXPECT_EQ(object("timebanner1").y, -1500);
  headless.tick(61);
  EXPECT_EQ(text("timer1/seconds"), "14");
}

TEST_F(StageArtworkInPlay, TheOpenPanelSaysTheClockRunsAndTheSayingTakesNoTouch) {
  playStage(1, 2);
  headless.tick();
  // While the panel is closed its note waits beyond the left edge of the view.
  EXPECT_LT(engine::screenBounds(object("panelClockNote")).right(), 0);
  tap("menu1");
  headless.tick();
  EXPECT_EQ(object("panelClockNote").x, object("menu99").x);
  // A tap on the saying lands on the panel under it, as it did before the saying was there.
  tap("panelClockNote");
  tap("menu99/close1");
  // The close button still works after the tap on the note, and the panel is back at its resting
  // place.
  EXPECT_EQ(object("menu99").x, -1200);
}

TEST_F(StageArtworkInPlay, TheResultPanelHintsAtThirtyAndTheToastGivesWayToIt) {
  playStage(1, 1);
  tap("headbanner1/timestart2");
  tap("timebanner1/timestart1");
  headless.tick();
  EXPECT_TRUE(object("finish1/nextStageHint").visible) << "under 30 points";
  // Three bulls at 10 points reach 30, the score for bronze, and leave seven shots unused.
  for (int shot = 0; shot < 3; ++shot) {
    aimAtPart("bod10");
    fireWithoutKickNoise();
  }
  headless.tick(2);
  EXPECT_EQ(state().stageScore, 30u);
  EXPECT_FALSE(object("finish1/nextStageHint").visible);

  // The bronze toast plays below the top bar, then gives way whole once the panel is up: the
  // panel itself says what this run won.
  const engine::Rect toast = engine::screenBounds(object("medalNotif1"));
  EXPECT_GT(toast.y, engine::screenBounds(object("score_plate")).bottom());
  // Raises the panel by hand, as neither the clock nor the shots have run out, and lets one tick
  // react to it.
  object("finish1").y = 375;
  headless.tick();
  for (const char* tier : {"bronze", "silver", "gold"})
    EXPECT_FALSE(object(std::string("medalNotif1/") + tier).visible);
  EXPECT_TRUE(object("finish1/won1").visible);
  EXPECT_FALSE(object("finish1/won2").visible);
  EXPECT_TRUE(object("finish1/reached1").visible);
  EXPECT_EQ(engine::asText(&object("finish1/runPaid"))->text, "+25");
  EXPECT_EQ(engine::asText(&object("finish1/endTitle"))->text, "TIME UP: 7 SHOTS UNUSED");
}

}  // namespace

namespace {

// Ten shots with the clock never started, bronze won on the tenth: every frame from that shot
// on is looked at as it would be drawn, after the tick.
TEST_F(StageArtworkInPlay, AMedalOnTheLastShotShowsInThePanelAndNothingElseCoversIt) {
  playStage(1, 1);
  tap("headbanner1/timestart2");
  for (int shot = 1; shot <= 10; ++shot) {
    // Shots 1, 2 and 10 hit the bull and the seven between them miss, so the total reaches 30 and
    // bronze on the very last shot.
    if (shot <= 2 || shot == 10) {
      aimAtPart("bod10");
    } else {
      // The same settling wait as in aimAtPart, since this branch sets the aim directly.
      headless.tick(30);
      object("mcPlayer").x = 80;  // the aim's far corner sees only grass
      object("mcPlayer").y = 100;
      headless.tick();
    }
    fireWithoutKickNoise();
  }
  bool panelSeen = false;
  bool popSeen = false;
  // The checks come before the tick at the end of the loop, so the first pass sees the state right
  // after the last shot.
  for (int tick = 0; tick < 60; ++tick) {
    const bool panelUp = object("finish1").y == 375;
    // The points may appear in any of four slots, so one visible slot at any time before or after
    // the panel is enough here.
    for (int i = 1; i <= 4; ++i) popSeen = popSeen || object("shotEffects/points" + std::to_string(i)).visible;
    if (panelUp) {
      panelSeen = true;
      // Once the panel is up, the toast, the start card and the points must all be gone in the
      // same frame.
      for (const char* tier : {"bronze", "silver", "gold"}) {
        EXPECT_FALSE(object(std::string("medalNotif1/") + tier).visible) << "tick " << tick;
      }
      EXPECT_FALSE(object("timebanner1/card").visible) << "tick " << tick;
      for (int i = 1; i <= 4; ++i) EXPECT_FALSE(object("shotEffects/points" + std::to_string(i)).visible);
    }
    for (const char* tier : {"bronze", "silver", "gold"}) {
      engine::Node& toast = object(std::string("medalNotif1/") + tier);
      // A toast may be showing before the panel comes, but then it must stay off the top bar.
      if (!toast.visible) continue;
      for (const char* hud : {"score_plate", "brojac1", "timer1", "menu1"}) {
        EXPECT_FALSE(engine::screenBounds(toast).overlaps(engine::screenBounds(object(hud)))) << hud;
      }
    }
    headless.tick();
  }
  // The checks on the raised panel sit behind a condition, so this makes sure that they ran.
  ASSERT_TRUE(panelSeen);
  EXPECT_TRUE(popSeen) << "the last shot's points show before the panel comes";
  EXPECT_EQ(state().stageScore, 30u);
  EXPECT_EQ(text("finish1/endTitle"), "TEN OF TEN SHOTS");
  EXPECT_EQ(text("finish1/runPaid"), "+25");
  EXPECT_EQ(text("finish1/cash1"), "25/100");
  EXPECT_TRUE(object("finish1/won1").visible);
  EXPECT_EQ(object("finish1/med1").alpha, 1);
}

// The cards stand clear of the crosshair and the target they would hide, in every category:
// on the long range the crosshair is the scope's middle.
TEST_F(StageArtworkInPlay, TheCardsBeforeTheClockLeaveTheTargetAndCrosshairInView) {
  for (int category = 1; category <= 4; ++category) {
    SCOPED_TRACE(category);
    playStage(category, 1);
    const engine::Rect target = engine::screenBounds(object("mc_scene/mc_in/t1"));
    const Vec2 aim = category == 4 ? Vec2{667, 375} : Vec2{667, 506};
    // A square reaching 62 to each side of the aim point; on the range it covers 605 to 729 across
    // and 444 to 568 down.
    const engine::Rect crosshair = Rect::of(aim.x - 62, aim.y - 62, 124, 124);
    for (const char* card : {"headbanner1/card", "timebanner1/card"}) {
      const engine::Rect c = engine::screenBounds(object(card));
      EXPECT_FALSE(c.overlaps(target)) << card;
      EXPECT_FALSE(c.overlaps(crosshair)) << card;
    }
    // Leaves through the game's own menu, so the next category starts again from the main menu.
    tap("menu1");
    tap("menu99/Mmenu1");
    reachMainMenu();
  }
}

}  // namespace
