// The shot effects only watch: a session played with them and without them gives the same game.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/bounds.h"
#include "engine/hit_testing.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "platform/headless/headless_game.h"
#include "platform/seam/queries.h"

namespace {

using platform::Json;

// The paths compared at each step, drawn from both stages. One that is absent is recorded as null,
// and playShots uses that on brojac2 to tell the stages apart.
const char* const kObjects[] = {"mcPlayer",          "Bullet",       "mc_scene",  "mc_scene/mc_in",
                                "mc_scene/mc_in/t1", "mc_scene/in1", "mc_scene2", "player2",
                                "finish1",           "cpuScoreText", "timer1",    "brojac1",
                                "brojac2",           "medalNotif1",  "Fbtn_mc",   "joystick"};

// The answers are what gets compared; effectShown and hits only prove that the session was lively
// enough for the comparison to mean something.
struct Session {
  std::vector<Json> answers;
  bool effectShown = false;
  int hits = 0;  // holes on the scored stage, cans and bottles down on the bonus stage
};

// The path must exist, since the result of findPath is dereferenced unchecked.
void tap(platform::HeadlessGame& g, const std::string& path) {
  const engine::Vec2 c = engine::screenBounds(*engine::findPath(g.root(), path)).centre();
  g.tapAt(c.x, c.y);
}

// Appends one step. The sounds and log lines are taken as they are read, so a step holds what is
// new since the one before, and a difference shows up at the step where it arose.
void record(platform::HeadlessGame& g, Session& s) {
  Json step;
  step["state"] = platform::stateJson(g.game(), {g.sound().takeStarted(), {}, g.log().takeLines(), {}});
  for (const char* path : kObjects) {
    step[path] = platform::nodeJson(g.root(), path);
    step[std::string("point ") + path] = platform::drawnPointJson(g.root(), path);
  }
  step["holes"] = platform::findJson(g.root(), "hole");
  s.answers.push_back(std::move(step));
  // The effects node feeds only the flag, not the answers: it is missing from one of the two runs
  // and would make them differ by itself.
  if (const engine::Node* fx = g.root().child("shotEffects")) {
    for (const auto& c : fx->children()) s.effectShown = s.effectShown || c->visible;
  }
}

// Puts the crosshair on the part, as a player's joystick would.
void aimAt(platform::HeadlessGame& g, const std::string& part) {
  // Shifts mcPlayer by the gap between crosshair and target: with the crosshair at x 400 and the
  // target's centre at 430, mcPlayer moves by 30. Callers tick afterwards so that the crosshair
  // can follow. A part that is not there leaves the aim as it was.
  engine::Node* target = engine::findPath(g.root(), part);
  if (!target) return;
  const engine::Vec2 p = engine::screenBounds(*target).centre();
  engine::Node& aim = *g.root().child("mcPlayer");
  const engine::Node& crosshair = *g.root().child("player2");
  aim.x += p.x - crosshair.x;
  aim.y += p.y - crosshair.y;
}

// A stage played with the joystick and the fire button; the shots with a part named aim there.
void playShots(platform::HeadlessGame& g, Session& s, bool effects, const std::vector<std::string>& parts) {
  // The node goes before the first shot, so no effect can run. ASSERT_NE returns from this
  // function alone; the caller carries on.
  if (!effects) {
    engine::Node* fx = g.root().child("shotEffects");
    ASSERT_NE(fx, nullptr);
    g.root().removeChild(fx);
  }
  const engine::Vec2 joystick{g.game().state()._startX, g.game().state()._startY};
  for (int shot = 0; shot < 10; ++shot) {
    g.down(1, joystick.x, joystick.y);
    // Swings the thumb from side to side and steadily downwards: shot 0 moves it by (-45, -40),
    // shot 1 by (69, -29), shot 2 by (-27, -18).
    g.move(1, joystick.x + (shot % 2 ? 60 : -45) + 9 * shot, joystick.y - 40 + 11 * shot);
    g.tick(6 + shot % 3);
    // One entry per shot, so parts must hold ten; an empty one fires wherever the joystick has
    // led.
    const std::string& part = parts[static_cast<std::size_t>(shot)];
    if (!part.empty()) aimAt(g, part);
    g.tick();
    tap(g, "Fbtn_mc/F_btn1");
    for (int t = 0; t < 4; ++t) {
      g.tick();
      record(g, s);
    }
    g.up(1, joystick.x, joystick.y);
    g.tick(3);
  }
  g.tick(40);
  record(g, s);
  const Json& last = s.answers.back();
  // A scored stage has no brojac2, so its hits are half of the holes count: 8 gives 4. On the
  // bonus stage the counter rests on frame 1 with nothing down, so frame 6 means 5.
  s.hits = last["brojac2"].is_null() ? last["state"]["holes"].get<int>() / 2 : last["brojac2"]["frame"].get<int>() - 1;
}

platform::HeadlessOptions seeded(std::uint64_t seed) {
  platform::HeadlessOptions options;
  options.seed = seed;
  return options;
}

// The seed is the same with and without effects, so both runs start from the same random sequence.
Session playScored(bool effects) {
  platform::HeadlessGame g(seeded(11));
  Session s;
  for (const char* path : {"play1", "stage1", "kateg1", "start1", "headbanner1/timestart2", "timebanner1/timestart1"}) {
    tap(g, path);
  }
  playShots(g, s, effects,
            {"mc_scene/mc_in/t1/bod10", "", "mc_scene/mc_in/t1/bod8", "mc_scene/mc_in/t1/bod10", "",
             "mc_scene/mc_in/t1/bod9", "", "mc_scene/mc_in/t1/bod7", "mc_scene/mc_in/t1/bod10", ""});
  tap(g, "finish1/menuF1");
  g.tick();
  s.answers.push_back(platform::storeJson(g.store()));
  return s;
}

Session playBonus(bool effects) {
  platform::HeadlessGame g(seeded(5));
  Session s;
  tap(g, "play1");
  // Writes the unlocks straight into the save and then moves to the category, instead of earning
  // coins and buying each lock.
  g.game().save().replace(
      "levelUnl1",
      {{"unlock2", 2500.0}, {"unlock3", 2500.0}, {"unlock4", 2500.0}, {"unlock5C", 2500.0}, {"unlock6C", 2500.0}});
  g.game().moveTo("kateg5");
  g.tick();
  tap(g, "start1");
  tap(g, "timebanner1/timestart1");
  playShots(g, s, effects,
            {"mc_scene/in1/t1", "", "mc_scene/in1/b1", "mc_scene/in1/t2", "mc_scene/in1/t3", "", "mc_scene/in1/b2",
             "mc_scene/in1/t4", "", "mc_scene/in1/t5"});
  s.answers.push_back(platform::storeJson(g.store()));
  return s;
}

TEST(ShotEffects, TheGameIsTheSameWithAndWithoutThem) {
  for (auto play : {playScored, playBonus}) {
    const Session with = play(true);
    const Session without = play(false);
    EXPECT_TRUE(with.effectShown) << "the session must raise some effect to prove anything";
    EXPECT_GE(with.hits, 4) << "the session must hit targets";
    // Stops on unequal lengths, as the loop below indexes both lists by the length of the first.
    ASSERT_EQ(with.answers.size(), without.answers.size());
    for (size_t i = 0; i < with.answers.size(); ++i) {
      ASSERT_EQ(with.answers[i], without.answers[i]) << "step " << i << "\n" << with.answers[i].dump();
    }
  }
}

// The text of each floating score pop shown now (each draws its text in layers).
std::vector<std::string> poppedTexts(platform::HeadlessGame& g) {
  std::vector<std::string> out;
  for (const auto& c : g.root().child("shotEffects")->children()) {
    if (!c->visible) continue;
    for (const auto& part : c->children()) {
      if (const engine::Text* t = engine::asText(part.get())) {
        out.push_back(t->text);
        break;
      }
    }
  }
  return out;
}

// A hit on the target's board outside every ring scores nothing and says so with a "0"; a ring
// says what it gave.
TEST(ShotEffects, AHitPopsWhatItScoredAZeroOutsideTheRings) {
  platform::HeadlessGame g(seeded(3));
  for (const char* path : {"play1", "stage1", "kateg1", "start1", "headbanner1/timestart2", "timebanner1/timestart1"}) {
    tap(g, path);
  }
  const engine::Node& board = *engine::findPath(g.root(), "mc_scene/mc_in/t1");
  const engine::Rect b = engine::screenBounds(board);
  // Starts 6 in from the corner of the board's bounding box and steps 2 along the diagonal until a
  // point lies on the board itself. The loop gives up at the centre, and the assertion after it
  // catches that case.
  engine::Vec2 corner{b.x + 6, b.y + 6};
  for (; corner.x < b.centre().x && !engine::pointTest(board, corner); corner.x += 2, corner.y += 2) {
  }
  ASSERT_TRUE(engine::pointTest(board, corner));
  for (int ring = 7; ring <= 10; ++ring) {
    const std::string path = "mc_scene/mc_in/t1/bod" + std::to_string(ring);
    ASSERT_FALSE(engine::pointTest(*engine::findPath(g.root(), path), corner)) << path;
  }
  engine::Node& aim = *g.root().child("mcPlayer");
  const engine::Node& crosshair = *g.root().child("player2");
  aim.x += corner.x - crosshair.x;
  aim.y += corner.y - crosshair.y;
  g.tick();
  tap(g, "Fbtn_mc/F_btn1");
  g.tick(4);
  EXPECT_EQ(g.game().state().stageScore, 0u);
  EXPECT_EQ(poppedTexts(g), std::vector<std::string>{"0"});
  // Gives the "0" time to leave, since the final check expects "+10" to be the only pop on show.
  g.tick(60);
  aimAt(g, "mc_scene/mc_in/t1/bod10");
  g.tick();
  tap(g, "Fbtn_mc/F_btn1");
  g.tick(4);
  EXPECT_EQ(poppedTexts(g), std::vector<std::string>{"+10"});
}

}  // namespace
