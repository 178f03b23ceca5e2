#pragma once
// One tick and a full Cairo frame of whatever the game shows, at a scale of the logical screen
// (range 0, in percent) painted by a number of threads (range 1).

#include <benchmark/benchmark.h>

#include <cairo.h>

#include "platform/cairo/frame_renderer.h"
#include "platform/headless/headless_game.h"

inline void tickAndRender(benchmark::State& state, platform::HeadlessGame& game) {
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  const int w = static_cast<int>(1334 * scale), h = static_cast<int>(750 * scale);
  const int threads = static_cast<int>(state.range(1));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  for (auto _ : state) {
    game.tick();
    platform::renderFrame(game.root(), cr, w, h, nullptr, threads);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
