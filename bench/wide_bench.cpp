// Frames at the logical screen's own aspect against frames of wide windows, whose margins beside
// the screen show the artwork beyond it: the outdoor range while aiming (the scene and its
// backdrop move every frame, a shot every 30 frames), and the main menu painted again each
// frame from its kept layers. Range 0 picks the window; the reference is one memcpy of a frame
// of that window's size, timed in the same run.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/headless/headless_game.h"

namespace {

struct Window {
  int width, height;
};
// 16:9, 20:9 at the same height (margins alone added), a 20:9 window at 2400×1080, 21:9.
constexpr Window kWindows[] = {{1334, 750}, {1667, 750}, {2400, 1080}, {2520, 1080}};
constexpr int kThreads = 4;
constexpr int kFramesPerShot = 30;

Window windowOf(const benchmark::State& state) { return kWindows[state.range(0)]; }

void label(benchmark::State& state) {
  const Window w = windowOf(state);
  state.SetLabel(std::to_string(w.width) + "x" + std::to_string(w.height));
}

class Frame {
 public:
  explicit Frame(Window w)
      : w_(w),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w.width, w.height)),
        cr_(cairo_create(surface_)) {}
  ~Frame() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  void paint(const engine::Node& root, bool always) {
    if (always) renderer_.forget();
    renderer_.render(root, cr_, w_.width, w_.height);
    cairo_surface_flush(surface_);
  }

 private:
  Window w_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  platform::FrameRenderer renderer_{kThreads};
};

engine::Vec2 centreOf(platform::HeadlessGame& g, const char* path) {
  return engine::screenBounds(*engine::findPath(g.root(), path)).centre();
}

void tap(platform::HeadlessGame& g, const char* path) {
  const engine::Vec2 c = centreOf(g, path);
  g.tapAt(c.x, c.y);
}

void BM_WideOutdoorAiming(benchmark::State& state) {
  label(state);
  Frame frame(windowOf(state));
  std::unique_ptr<platform::HeadlessGame> game;
  engine::Vec2 stick;
  int tick = 0;
  for (auto _ : state) {
    if (!game || tick == 10 * kFramesPerShot) {
      state.PauseTiming();
      game = std::make_unique<platform::HeadlessGame>();
      tap(*game, "play1");
      tap(*game, "stage1");
      tap(*game, "kateg1");
      game->tick();
      tap(*game, "start1");
      stick = centreOf(*game, "joystick/base");
      game->down(0, stick.x, stick.y);
      tick = 0;
      state.ResumeTiming();
    }
    ++tick;
    // A wide slow circle, so the scene's edges pass through the margins.
    const double t = tick * 0.05;
    game->move(0, stick.x + 80 * std::cos(t), stick.y + 80 * std::sin(t));
    if (tick % kFramesPerShot == 0) tap(*game, "Fbtn_mc/F_btn1");
    game->tick();
    frame.paint(game->root(), false);
  }
}
BENCHMARK(BM_WideOutdoorAiming)->DenseRange(0, 3)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WideMainMenuRepaint(benchmark::State& state) {
  label(state);
  platform::HeadlessGame game;
  tap(game, "play1");
  game.tick(10);
  Frame frame(windowOf(state));
  frame.paint(game.root(), true);
  for (auto _ : state) frame.paint(game.root(), true);
}
BENCHMARK(BM_WideMainMenuRepaint)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WideFrameMemcpy(benchmark::State& state) {
  label(state);
  const Window w = windowOf(state);
  const size_t bytes = static_cast<size_t>(w.width) * static_cast<size_t>(w.height) * 4;
  std::vector<unsigned char> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WideFrameMemcpy)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
