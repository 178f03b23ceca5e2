// One tick of the main menu, and a full frame of it drawn by Cairo at phone and 2x scale.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/headless/headless_game.h"

namespace {

platform::HeadlessGame& mainMenu() {
  static platform::HeadlessGame game;
  if (game.game().screenLabel().empty()) {
    const engine::Vec2 play = engine::screenBounds(*engine::findPath(game.root(), "play1")).centre();
    game.tapAt(play.x, play.y);
  }
  return game;
}

void BM_MainMenuTick(benchmark::State& state) {
  platform::HeadlessGame& game = mainMenu();
  for (auto _ : state) game.tick();
}
BENCHMARK(BM_MainMenuTick);

void BM_MainMenuTickAndRender(benchmark::State& state) {
  platform::HeadlessGame& game = mainMenu();
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  const int w = static_cast<int>(1334 * scale), h = static_cast<int>(750 * scale);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  for (auto _ : state) {
    game.tick();
    platform::renderFrame(game.root(), cr, w, h);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_MainMenuTickAndRender)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
