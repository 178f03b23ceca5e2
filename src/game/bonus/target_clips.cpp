/*
 * Gives the cans and bottles of the bonus stages their frame scripts each time a scene is created.
 * The current stage's label picks a row of a table that says which named clips are of which kind,
 * and each kind has its own wiring. Standing targets wait on frame 1 until a hit plays them, while
 * tossed bottles are launched by the timeline of the clip that holds them. A stage without a row
 * is left unwired.
 */
#include "game/bonus/target_clips.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/sounds/sound_names.h"
#include "engine/clip.h"
#include "game/kernel/game_root.h"
#include "game/kernel/placed_objects.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

namespace frames = assets::frames;
namespace names = assets::names;

// `count` names of a family from `first` on, every `step`th one.
std::vector<std::string_view> pick(std::span<const std::string_view> family, std::size_t first, std::size_t count,
                                   std::size_t step = 1) {
  std::vector<std::string_view> picked;
  // With first 1, count 3 and step 2 this takes indexes 1, 3 and 5. The last index, first + (count
  // - 1) * step, must lie inside the family, as the span access is unchecked.
  for (std::size_t i = 0; i < count; ++i) picked.push_back(family[first + i * step]);
  return picked;
}

// Which clips of a bonus scene are cans, bottles, tossed bottles; the artwork builds them so.
struct SceneTargets {
  std::string_view stage;
  std::vector<std::string_view> cans;
  std::vector<std::string_view> bottles;
  std::vector<std::string_view> tossed;  // inside the target mover in1
};

const std::vector<SceneTargets>& sceneTargets() {
  // In lev4e the two kinds alternate over seven names: cans at indexes 1, 3 and 5, bottles at 0,
  // 2, 4 and 6.
  static const std::vector<SceneTargets> scenes = {
      {"lev1e", pick(names::kNumberedTargets, 0, 6), pick(names::kBottles, 0, 3), {}},
      {"lev2e", {}, {}, pick(names::kBottles, 0, 2)},
      {"lev4e", pick(names::kNumberedTargets, 1, 3, 2), pick(names::kNumberedTargets, 0, 4, 2), {}},
  };
  return scenes;
}

void stop(engine::Clip& clip) { clip.stop(); }

void wireCan(GameRoot& game, engine::Clip& can) {
  can.setFrameScript(1, stop);
  // The sound sits on the frame after the resting one, so it plays as the can starts to fall, with
  // no call from the hit code.
  can.setFrameScript(2, [&game](engine::Clip&) { game.playSound(assets::sounds::kCan); });
  can.setFrameScript(frames::kCan, stop);
}

void wireBottle(GameRoot& game, engine::Clip& bottle) {
  bottle.setFrameScript(1, stop);
  bottle.setFrameScript(2, [&game](engine::Clip&) { game.playSound(assets::sounds::kBottle); });
  bottle.setFrameScript(frames::kBottle, stop);
}

// A hit sends a tossed bottle back to frame 3, past the step of brojac1, so only fresh tosses count.
void wireTossedBottle(GameRoot& game, engine::Clip& bottle) {
  bottle.setFrameScript(1, stop);
  bottle.setFrameScript(2, [&game](engine::Clip&) {
    // A launch from frame 1 passes through here, so the counter steps per toss, whether or not the
    // bottle is hit. The counter's last frame ends the run.
    playClip(game, assets::names::kShotCounter);
    game.playSound(assets::sounds::kBottle);
  });
  bottle.setFrameScript(frames::kTossLanded, stop);
  bottle.setFrameScript(frames::kToss, stop);
}

void wireMover(engine::Clip& mover) {
  const auto launch = [](std::string_view bottle) {
    return [bottle](engine::Clip& m) {
      if (engine::Clip* b = engine::asClip(m.child(bottle))) b->play();
    };
  };
  // The two bottles take turns, giving four launches in one pass of the mover's timeline.
  mover.setFrameScript(176, launch(names::kBottles[0]));
  mover.setFrameScript(380, launch(names::kBottles[1]));
  mover.setFrameScript(576, launch(names::kBottles[0]));
  mover.setFrameScript(771, launch(names::kBottles[1]));
  // Loops to frame 2, not 1; frame 1 is where the end of the run parks the mover.
  mover.setFrameScript(frames::kTossMover, [](engine::Clip& m) { m.gotoAndPlay(2); });
}

void wireTargets(GameRoot& game, engine::Node& scene) {
  const StageRow* row = stageRow(game.screens().current());
  if (!row) return;
  for (const SceneTargets& s : sceneTargets()) {
    if (s.stage != row->label) continue;
    engine::Node* in = scene.child(assets::names::kBonusTargets);
    if (!in) return;
    const auto clipOf = [in](std::string_view name) { return engine::asClip(in->child(name)); };
    for (std::string_view name : s.cans) {
      // A name that yields no clip is skipped, and the other targets are still wired.
      if (engine::Clip* c = clipOf(name)) wireCan(game, *c);
    }
    for (std::string_view name : s.bottles) {
      if (engine::Clip* c = clipOf(name)) wireBottle(game, *c);
    }
    // Only a stage with tossed bottles needs its container wired as a mover; for the others the
    // work ends here.
    if (s.tossed.empty()) return;
    if (engine::Clip* mover = engine::asClip(in)) wireMover(*mover);
    for (std::string_view name : s.tossed) {
      if (engine::Clip* c = clipOf(name)) wireTossedBottle(game, *c);
    }
  }
}

}  // namespace

void attachTargetClipHooks(GameRoot& game) {
  // Scripts belong to the individual clips, so every newly created scene has to be wired again.
  game.screens().onCreate(assets::names::kScene, [&game](engine::Node& scene) { wireTargets(game, scene); });
}

}  // namespace game
