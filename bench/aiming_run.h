#pragma once
// The heaviest stage while aiming: the long range (ten rounds) through its scope, the aim moving
// every frame under a held joystick and a shot every 30 frames, steered back onto the bull
// before each shot so that every shot hits; after the tenth the result panel stands for a
// second and the run starts again.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/headless/headless_game.h"

namespace aiming {

inline constexpr int kFramesPerShot = 30;
inline constexpr int kShots = 10;
inline constexpr int kPanelFrames = 60;
inline constexpr int kJoystickFinger = 0;
// One play-through, from the first aimed frame to the end of the result panel's second.
inline constexpr int kRunFrames = kShots * kFramesPerShot + kPanelFrames;

inline engine::Vec2 centreOf(platform::HeadlessGame& g, const char* path) {
  return engine::screenBounds(*engine::findPath(g.root(), path)).centre();
}

class AimingRun {
 public:
  AimingRun() { start(); }

  // The run is over once the result panel has stood its second; start() plays it again.
  bool over() const { return frame_ == kRunFrames; }

  void start() {
    game_ = std::make_unique<platform::HeadlessGame>();
    platform::HeadlessGame& g = *game_;
    tap(centreOf(g, "play1"));
    g.game().save().replace("levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});
    g.game().save().replace("levelU4", {{"score9d", 30.0}});
    tap(centreOf(g, "stage1"));
    tap(centreOf(g, "kateg4"));
    g.tick();
    tap(centreOf(g, "start10"));
    g.tick();
    tap(centreOf(g, "timebanner1/timestart1"));
    // At the joystick's own point, where the drag is measured from: a press a rounding off it
    // would turn the joystick any way at all.
    const engine::Node& stick = *engine::findPath(g.root(), "joystick");
    stick_ = {stick.x, stick.y};
    g.down(kJoystickFinger, stick_.x, stick_.y);
    frame_ = 0;
  }

  // The next tick of play, the run started again (outside the timing) once it is over.
  void tickTimed(benchmark::State& state) {
    if (over()) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    tick();
  }

  // One tick of play: the finger on the joystick moves, and every 30th frame a shot.
  void tick() {
    ++frame_;
    const engine::Vec2 pull = steering();
    game_->move(kJoystickFinger, stick_.x + pull.x, stick_.y + pull.y);
    if (frame_ % kFramesPerShot == 0 && frame_ <= kShots * kFramesPerShot) {
      const engine::Vec2 fire = centreOf(*game_, "Fbtn_mc/F_btn1");
      game_->tapAt(fire.x, fire.y);
    }
    game_->tick();
  }

  platform::HeadlessGame& game() { return *game_; }
  size_t holes() { return game_->game().state().holes.size(); }

 private:
  void tap(engine::Vec2 p) { game_->tapAt(p.x, p.y); }

  // Where the finger goes from the joystick's centre: a slow circle that wanders off the bull,
  // and over the last frames before a shot a pull from the crosshair toward the bull.
  engine::Vec2 steering() {
    const int toShot = kFramesPerShot - frame_ % kFramesPerShot;
    if (toShot > 12) {
      const double t = frame_ * 0.21;
      return {std::cos(t) * 70, std::sin(t) * 70};
    }
    const engine::Vec2 bull = centreOf(*game_, "mc_scene/mc_in/t1/bod10");
    const engine::Vec2 cross = centreOf(*game_, "player2");
    const double gain = 3;
    const double dx = std::clamp((bull.x - cross.x) * gain, -90.0, 90.0);
    const double dy = std::clamp((bull.y - cross.y) * gain, -90.0, 90.0);
    return {dx, dy};
  }

  std::unique_ptr<platform::HeadlessGame> game_;
  engine::Vec2 stick_;
  int frame_ = 0;
};

}  // namespace aiming
