#include "game/bonus/end_counters.h"

#include <cstdint>
#include <optional>
#include <string>

#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/clip.h"
#include "game/bonus/stopwatch.h"
#include "game/bonus/timed_stages.h"
#include "game/kernel/game_root.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

constexpr int kTossCounterFrames = 4;

void stop(engine::Clip& clip) { clip.stop(); }

void finishTimedRun(GameRoot& game, const TimedStage& stage, engine::Clip& counter) {
  counter.stop();
  stopStopwatch(game);
  setY(game, assets::names::kResultPanel, assets::layout::kResultY);
  const std::optional<std::int32_t> count = stopwatchCount(game);
  if (!count) return;
  setText(game, assets::names::kStopwatchMillis, std::to_string(*count));
  game.state().timedRunMs = *count;
  recordTimedRun(game, stage, *count);
}

void finishTossRun(GameRoot& game, engine::Clip& counter) {
  counter.stop();
  setY(game, assets::names::kResultPanel, assets::layout::kResultY);
  // The mover rests on its first frame, so no bottle is tossed after the last.
  if (engine::Clip* mover = engine::asClip(game.find(paths::kBonusTargets))) mover->gotoAndStop(1);
}

void wireCounter(GameRoot& game, engine::Clip& counter, const std::string& name) {
  const StageRow* row = stageRow(game.screens().current());
  if (!row) return;
  if (const TimedStage* stage = timedStage(row->label); stage && stage->counter == name) {
    for (int frame = 1; frame < stage->counterFrames; ++frame) counter.setFrameScript(frame, stop);
    counter.setFrameScript(stage->counterFrames, [&game, stage](engine::Clip& c) { finishTimedRun(game, *stage, c); });
  } else if (row->label == "lev2e" && name == assets::names::kShotCounter) {
    for (int frame = 1; frame < kTossCounterFrames; ++frame) counter.setFrameScript(frame, stop);
    counter.setFrameScript(kTossCounterFrames, [&game](engine::Clip& c) { finishTossRun(game, c); });
  }
}

}  // namespace

// An end counter steps by playing on to its next frame, whose script stops it. A resolver runs
// after the clips advanced, so a hit in the tick after another finds the counter still playing
// toward the stop of the first step; playing it again would lose this step, and the stage
// could never end. It then takes its next frame at once.
void stepEndCounter(GameRoot& game, const char* counter) {
  engine::Clip* clip = engine::asClip(game.find(counter));
  if (!clip) return;
  if (clip->isPlaying() && clip->currentFrame() < clip->totalFrames()) {
    clip->gotoAndStop(clip->currentFrame() + 1);
  } else {
    clip->play();
  }
}

void attachEndCounterHooks(GameRoot& game) {
  for (const char* name : {assets::names::kShotCounter, assets::names::kEndCounter2, assets::names::kEndCounter3}) {
    game.screens().onCreate(name, [&game, counter = std::string(name)](engine::Node& node) {
      if (engine::Clip* clip = engine::asClip(&node)) wireCounter(game, *clip, counter);
    });
  }
}

}  // namespace game
