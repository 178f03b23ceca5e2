/*
 * Ends the bonus stages through frame scripts. When a stage screen creates an end counter or
 * mc_scene, the creation hooks look up the current stage and put scripts on the clips: the
 * counter's frames hold until it is stepped, and its last frame finishes the run. A timed stage
 * then stops the stopwatch, brings in the result panel, keeps a better time and lights a medal,
 * while lev2e brings in the panel and halts its mover. The lookup happens at creation, so the
 * current screen must already be the new stage by then.
 */
#include "game/timing/end_counters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assets/bonus/bonus_scenes.h"
#include "assets/bonus/bonus_targets.h"
#include "assets/layout.h"
#include "engine/clip.h"
#include "engine/text.h"
#include "game/kernel/game_root.h"
#include "game/kernel/placed_objects.h"
#include "game/save/stored_values.h"
#include "game/stages/stage_table.h"
#include "game/timing/stopwatch.h"

namespace game {
namespace {

// The frame count is the counted targets plus the finishing frame: lev1e has 6 cans and 3 bottles,
// so 10; lev4e has 3 cans and 4 bottles, so 8. The limits stand in the order bronze, silver, gold.
constexpr std::array<TimedStage, 3> kTimedStages = {{
    // The gap of lev1e between 11000 and 12000 ms, where no medal is earned, is the stage's own.
    {"lev1e", "brojac2", 10, kBestTimeLev1e, {15000, 20000, 12000, 15000, 11000}},
    {"lev3e", "brojac2", 7, kBestTimeLev3e, {12000, 15000, 9000, 12000, 9000}},
    {"lev4e", "brojac3", 8, kBestTimeLev4e, {12000, 15000, 8000, 12000, 8000}},
}};

// From frame 1 it takes three steps to reach frame 4, so the third counted toss ends the run.
constexpr int kTossCounterFrames = 4;
using assets::kBottleFrames;
using assets::kCanFrames;
using assets::kTossFrames;
constexpr int kTossLanded = 19;

// Which clips of a bonus scene are cans, bottles, tossed bottles; the artwork builds them so.
struct SceneTargets {
  std::string_view stage;
  std::vector<std::string_view> cans;
  std::vector<std::string_view> bottles;
  std::vector<std::string_view> tossed;  // inside the target mover in1
};

// lev3e has no entry, so wireTargets puts no scripts on anything in its scene.
const std::vector<SceneTargets>& sceneTargets() {
  static const std::vector<SceneTargets> scenes = {
      {"lev1e", {"t1", "t2", "t3", "t4", "t5", "t6"}, {"b1", "b2", "b3"}, {}},
      {"lev2e", {}, {}, {"b1", "b2"}},
      {"lev4e", {"t2", "t4", "t6"}, {"t1", "t3", "t5", "t7"}, {}},
  };
  return scenes;
}

void stop(engine::Clip& clip) { clip.stop(); }

const StageRow* currentRow(GameRoot& game) { return stageRow(game.screens().current()); }

// No value and an empty text both count as absent; a stored number does not, not even 0.
bool isAbsent(const engine::StoredValue& stored) {
  if (std::holds_alternative<std::monostate>(stored)) return true;
  const auto* text = std::get_if<std::string>(&stored);
  return text && text->empty();
}

// Milliseconds against milliseconds: the shown texts wrap their minutes after an hour, so
// comparing them would let a run of over an hour beat any stored time.
bool beatsBestTime(GameRoot& game, const BestTimeKeys& keys, std::int32_t ms) {
  const std::string key(keys.milliseconds);
  const engine::StoredValue stored = game.save().readPlain(key);
  if (isAbsent(stored)) return true;
  const std::optional<double> best = numberOf(fieldOf(stored));
  // A stored value that is no number cannot be compared, so it gives way instead of blocking every
  // later best time.
  if (!best) {
    game.log("Best time " + key + " holds no number of milliseconds: this run's time takes its place");
    return true;
  }
  // A tie keeps the stored time: against 14200, a run of 14200 is no new best, but 14199 is.
  return ms < *best;
}

// Prefers the text already on the result panel, so that the stored time reads as the one on
// screen; the time code is worked out only when that text object is not found.
std::string shownTime(GameRoot& game, std::int32_t ms) {
  if (const engine::Text* panel = engine::asText(game.find("finish1/finaltime1"))) return panel->text;
  return toTimeCode(ms);
}

void showTimeMedal(GameRoot& game, TimeMedal medal) {
  if (medal == TimeMedal::None) return;
  // The enum's order doubles as the icon number: Bronze is med1, Silver med2, Gold med3.
  // Reordering TimeMedal would light the wrong icon.
  const int earned = static_cast<int>(medal);
  for (int icon = 1; icon <= 3; ++icon) {
    setAlpha(game, "finish1/med" + std::to_string(icon), icon == earned ? 1 : 0);
  }
}

// The stopwatch stops before its count is read, and the panel moves in before the count is
// checked, so a run without a count still ends on screen but keeps no time and earns no medal.
void finishTimedRun(GameRoot& game, const TimedStage& stage, engine::Clip& counter) {
  counter.stop();
  stopStopwatch(game);
  setY(game, "finish1", assets::layout::kResultY);
  const std::optional<std::int32_t> count = stopwatchCount(game);
  if (!count) return;
  setText(game, "timer_numb", std::to_string(*count));
  game.state().timerCount2 = *count;
  if (beatsBestTime(game, stage.keys, *count)) {
    // Both forms of the time are written together: the text is for showing, and the milliseconds
    // are what the next run is compared with.
    game.save().writeBestTime(std::string(stage.keys.text), std::string(stage.keys.milliseconds),
                              shownTime(game, *count), *count);
    setAlpha(game, "finish1/new1", 1);
  }
  showTimeMedal(game, timeMedal(stage, *count));
}

void finishTossRun(GameRoot& game, engine::Clip& counter) {
  counter.stop();
  setY(game, "finish1", assets::layout::kResultY);
  // The mover rests on its first frame, so no bottle is tossed after the last.
  if (engine::Clip* mover = engine::asClip(game.find("mc_scene/in1"))) mover->gotoAndStop(1);
}

// A counter that is not the current stage's end counter gets no scripts here. In lev4e, brojac3
// holds on frames 1 to 7 and the seventh step lands on frame 8, which finishes the run. The
// captured stage pointer refers to the constant table, so it stays valid after this call.
void wireCounter(GameRoot& game, engine::Clip& counter, const std::string& name) {
  const StageRow* row = currentRow(game);
  if (!row) return;
  if (const TimedStage* stage = timedStage(row->label); stage && stage->counter == name) {
    for (int frame = 1; frame < stage->counterFrames; ++frame) counter.setFrameScript(frame, stop);
    counter.setFrameScript(stage->counterFrames,
                           [&game, stage](engine::Clip& c) { finishTimedRun(game, *stage, c); });
  } else if (row->label == "lev2e" && name == "brojac1") {
    for (int frame = 1; frame < kTossCounterFrames; ++frame) counter.setFrameScript(frame, stop);
    counter.setFrameScript(kTossCounterFrames, [&game](engine::Clip& c) { finishTossRun(game, c); });
  }
}

// Frame 1 holds the can until something plays it, and the stop on the last frame keeps it from
// looping. These scripts do not step an end counter; only the tossed bottles' scripts do.
void wireCan(GameRoot& game, engine::Clip& can) {
  can.setFrameScript(1, stop);
  can.setFrameScript(2, [&game](engine::Clip&) { game.playSound("Can1"); });
  can.setFrameScript(kCanFrames, stop);
}

void wireBottle(GameRoot& game, engine::Clip& bottle) {
  bottle.setFrameScript(1, stop);
  bottle.setFrameScript(2, [&game](engine::Clip&) { game.playSound("Bott1"); });
  bottle.setFrameScript(kBottleFrames, stop);
}

// A hit sends a tossed bottle back to frame 3, past the step of brojac1, so only fresh tosses count.
void wireTossedBottle(GameRoot& game, engine::Clip& bottle) {
  bottle.setFrameScript(1, stop);
  bottle.setFrameScript(2, [&game](engine::Clip&) {
    playClip(game, "brojac1");
    game.playSound("Bott1");
  });
  // The bottle halts here and again on its last frame, so it does not loop round by itself to
  // frame 2 and count another step.
  bottle.setFrameScript(kTossLanded, stop);
  bottle.setFrameScript(kTossFrames, stop);
}

// The mover's timeline is the toss schedule, b1 and b2 taking turns. Its last frame loops to frame
// 2, leaving frame 1 as the rest position that finishTossRun sends it to.
void wireMover(engine::Clip& mover) {
  const auto launch = [](const char* bottle) {
    return [bottle](engine::Clip& m) {
      if (engine::Clip* b = engine::asClip(m.child(bottle))) b->play();
    };
  };
  mover.setFrameScript(176, launch("b1"));
  mover.setFrameScript(380, launch("b2"));
  mover.setFrameScript(576, launch("b1"));
  mover.setFrameScript(771, launch("b2"));
  mover.setFrameScript(assets::bonus::kTossMoverFrames, [](engine::Clip& m) { m.gotoAndPlay(2); });
}

void wireTargets(GameRoot& game, engine::Node& scene) {
  const StageRow* row = currentRow(game);
  if (!row) return;
  for (const SceneTargets& s : sceneTargets()) {
    if (s.stage != row->label) continue;
    engine::Node* in = scene.child("in1");
    if (!in) return;
    const auto clipOf = [in](std::string_view name) { return engine::asClip(in->child(name)); };
    for (std::string_view name : s.cans) {
      if (engine::Clip* c = clipOf(name)) wireCan(game, *c);
    }
    for (std::string_view name : s.bottles) {
      if (engine::Clip* c = clipOf(name)) wireBottle(game, *c);
    }
    // Only a scene with tossed bottles needs launch scripts on in1; in the others it just holds
    // the targets.
    if (s.tossed.empty()) return;
    if (engine::Clip* mover = engine::asClip(in)) wireMover(*mover);
    for (std::string_view name : s.tossed) {
      if (engine::Clip* c = clipOf(name)) wireTossedBottle(game, *c);
    }
  }
}

}  // namespace

// The pointer leads into the constant table, so callers may keep it, as the counter's frame script
// does.
const TimedStage* timedStage(std::string_view label) {
  for (const TimedStage& stage : kTimedStages) {
    if (stage.label == label) return &stage;
  }
  return nullptr;
}

// Gold is tested first and has no lower limit. In lev3e 9000 ms is gold, 9001 and 12000 silver,
// 12001 and 15000 bronze, and 15001 earns nothing.
TimeMedal timeMedal(const TimedStage& stage, double ms) {
  const TimeMedalLimits& m = stage.medals;
  if (ms <= m.goldTo) return TimeMedal::Gold;
  if (ms > m.silverFrom && ms <= m.silverTo) return TimeMedal::Silver;
  if (ms > m.bronzeFrom && ms <= m.bronzeTo) return TimeMedal::Bronze;
  return TimeMedal::None;
}

// One counter name can serve several stages, as brojac2 does for lev1e and lev3e, so the hooks go
// by name and the stage is settled only when the clip is created.
void attachEndCounterHooks(GameRoot& game) {
  for (const char* name : {"brojac1", "brojac2", "brojac3"}) {
    game.screens().onCreate(name, [&game, counter = std::string(name)](engine::Node& node) {
      if (engine::Clip* clip = engine::asClip(&node)) wireCounter(game, *clip, counter);
    });
  }
  game.screens().onCreate("mc_scene", [&game](engine::Node& scene) { wireTargets(game, scene); });
}

}  // namespace game
