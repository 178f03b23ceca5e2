#pragma once
// A frame surface that benchmarks paint the game into, at a scale of the logical screen (range 0,
// in percent) by a number of threads (range 1), and the reference every frame figure stands
// beside: one memcpy of a frame of the same size, timed in the same run.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/cairo/frame_renderer.h"
#include "platform/headless/headless_game.h"

class BenchFrame {
 public:
  // With paintsChanges false every frame is painted whole (from kept layers all the same).
  explicit BenchFrame(const benchmark::State& state, bool paintsChanges = true)
      : width_(static_cast<int>(1334 * state.range(0) / 100)),
        height_(static_cast<int>(750 * state.range(0) / 100)),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
        cr_(cairo_create(surface_)),
        renderer_(static_cast<int>(state.range(1)), true, paintsChanges) {}
  ~BenchFrame() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  BenchFrame(const BenchFrame&) = delete;
  BenchFrame& operator=(const BenchFrame&) = delete;

  const platform::FrameCost& lastCost() const { return renderer_.lastCost(); }
  // The boxes of pixels the last paint covered, and the pixels themselves.
  const auto& lastPainted() const { return renderer_.lastPainted(); }
  const unsigned char* pixels() const { return cairo_image_surface_get_data(surface_); }
  int stride() const { return cairo_image_surface_get_stride(surface_); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the frame unless it would look as the last one did; tells whether it painted.
  bool paint(const engine::Node& root) {
    const bool painted = renderer_.render(root, cr_, width_, height_);
    cairo_surface_flush(surface_);
    return painted;
  }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  platform::FrameRenderer renderer_;
};

inline void tickAndRender(benchmark::State& state, platform::HeadlessGame& game) {
  BenchFrame frame(state);
  for (auto _ : state) {
    game.tick();
    frame.paint(game.root());
  }
}

// The same-run reference: a memcpy of one frame at the scale in range 0.
inline void frameMemcpy(benchmark::State& state) {
  const size_t bytes =
      static_cast<size_t>(1334 * state.range(0) / 100) * static_cast<size_t>(750 * state.range(0) / 100) * 4;
  std::vector<unsigned char> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
