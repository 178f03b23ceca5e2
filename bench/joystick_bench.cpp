// What the joystick costs to paint while it is held on the long range: the knob follows the
// finger and the base turns toward it on every frame. Timed alone, each frame of the aiming run
// drawn onto a frame-sized surface, beside the frame memcpy of aim_bench.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <chrono>
#include <string>
#include <vector>

#include "aiming_run.h"
#include "engine/letterbox.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/frame_renderer.h"

namespace {

using aiming::AimingRun;

// The root's children that draw the joystick.
constexpr const char* kJoystickObjects[] = {"joystickWell", "joystick", "joystickThumb"};

bool drawsJoystick(const engine::Node& n) {
  for (const char* name : kJoystickObjects) {
    if (n.name == name) return true;
  }
  return false;
}

class FrameSurface {
 public:
  explicit FrameSurface(const benchmark::State& state)
      : width_(static_cast<int>(1334 * state.range(0) / 100)),
        height_(static_cast<int>(750 * state.range(0) / 100)),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
        cr_(cairo_create(surface_)) {}
  ~FrameSurface() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  FrameSurface(const FrameSurface&) = delete;
  FrameSurface& operator=(const FrameSurface&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  engine::Affine toDevice() const { return engine::deviceTransform(engine::fitLetterbox(width_, height_)); }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Steps the run one frame, starting it again once over.
void step(AimingRun& run) {
  if (run.over()) run.start();
  run.tick();
}

// The nodes a part names: 0 the joystick's objects, 1 its base (that turns), 2 its thumb,
// 3 its well (the round rim and rings under the base).
std::vector<const engine::Node*> partOf(platform::HeadlessGame& game, int64_t part) {
  std::vector<const engine::Node*> nodes;
  const auto add = [&](const char* path) {
    if (const engine::Node* n = engine::findPath(game.root(), path)) nodes.push_back(n);
  };
  if (part == 0) {
    for (const engine::NodePtr& c : game.root().children()) {
      if (drawsJoystick(*c)) nodes.push_back(c.get());
    }
  } else if (part == 1) {
    add("joystick/base");
  } else if (part == 2) {
    add("joystickThumb");
    add("joystick/thumb");
  } else {
    add("joystickWell");
  }
  return nodes;
}

// Range 1: which part (partOf), drawn straight through the canvas as the renderer draws a
// screen object that changes on every frame.
void BM_JoystickDrawnDirectly(benchmark::State& state) {
  AimingRun run;
  FrameSurface frame(state);
  const engine::Rect everywhere = engine::Rect::of(-1e6, -1e6, 2e6, 2e6);
  for (auto _ : state) {
    step(run);
    const std::vector<const engine::Node*> nodes = partOf(run.game(), state.range(1));
    const auto start = std::chrono::steady_clock::now();
    for (const engine::Node* n : nodes) {
      platform::CairoCanvas canvas(frame.cr(), frame.toDevice() * engine::globalTransform(*n->parent()));
      engine::renderTree(*n, canvas, everywhere, everywhere);
    }
    cairo_surface_flush(cairo_get_target(frame.cr()));
    state.SetIterationTime(secondsSince(start));
  }
}
BENCHMARK(BM_JoystickDrawnDirectly)
    ->ArgsProduct({{100, 200}, {0, 1, 2, 3}})
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The frame renderer, one thread, whole frames, kept layers, painting a frame in which only the
// joystick's objects show (range 1 is 1), or nothing but the background (0): the joystick's
// cost as the renderer plans it is the difference.
void BM_JoystickInFrame(benchmark::State& state) {
  AimingRun run;
  FrameSurface frame(state);
  platform::FrameRenderer renderer(1, true, false);
  const bool shown = state.range(1) != 0;
  std::vector<std::pair<engine::Node*, bool>> hidden;
  for (auto _ : state) {
    step(run);
    hidden.clear();
    for (const engine::NodePtr& c : run.game().root().children()) {
      if (shown && drawsJoystick(*c)) continue;
      hidden.emplace_back(c.get(), c->visible);
      c->visible = false;
    }
    // The background alone would not change; a frame is painted all the same.
    renderer.forget();
    const auto start = std::chrono::steady_clock::now();
    renderer.render(run.game().root(), frame.cr(), frame.width(), frame.height());
    state.SetIterationTime(secondsSince(start));
    for (const auto& [n, visible] : hidden) n->visible = visible;
  }
}
BENCHMARK(BM_JoystickInFrame)
    ->ArgsProduct({{100, 200}, {0, 1}})
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
