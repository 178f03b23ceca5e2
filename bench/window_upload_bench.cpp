// What handing painted frames to a real window costs, the desktop's way: the long-range aiming
// play-through (aiming_run.h) painted into a frame in memory, then copied into an SDL streaming
// texture, drawn and presented. Range 2 is the way: 0 paints every frame whole and uploads it
// whole, 1 paints only what changed and uploads only those boxes (as the window does), 2 paints
// only what changed and uploads the whole frame. The renderer is SDL's pick for the display
// (SDL_RENDER_DRIVER chooses another) and names itself in the label; no vsync, so a present is
// its own cost rather than a wait. BM_WindowSurfaceUpload goes through the window's own surface
// instead, with no renderer, which can put just the changed boxes on the screen. Without a
// display both are skipped.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "aiming_run.h"
#include "frame_bench.h"

namespace {

enum Way { kWholeFrames = 0, kChangesOnly = 1, kChangesPaintedWholeUploaded = 2 };

// SDL's video and a window the frame's size on a real screen; error() tells why there is none.
class ScreenWindow {
 public:
  ScreenWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("no video: ") + SDL_GetError();
      return;
    }
    videoUp_ = true;
    driver_ = SDL_GetCurrentVideoDriver();
    // These present into memory that no screen shows, which would flatter the figures.
    if (driver_ == "dummy" || driver_ == "offscreen") {
      error_ = "the " + driver_ + " video driver has no screen";
      return;
    }
    window_ = SDL_CreateWindow("marksman bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (!window_) error_ = std::string("no window: ") + SDL_GetError();
  }
  ~ScreenWindow() {
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Empty while the window and what its owner made for it stand.
  const std::string& error() const { return error_; }
  void fail(std::string why) { error_ = std::move(why); }
  // A display smaller than the frame shrinks the window, and the figures with it.
  void checkSize(int width, int height, int madeWidth, int madeHeight) {
    if (error_.empty() && (madeWidth != width || madeHeight != height)) {
      fail("the window came out " + std::to_string(madeWidth) + "x" + std::to_string(madeHeight));
    }
  }
  const std::string& driver() const { return driver_; }
  SDL_Window* get() const { return window_; }

 private:
  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  std::string driver_;
  std::string error_;
};

// Where a box starts in the frame's memory.
template <typename Box>
const unsigned char* firstPixel(const BenchFrame& frame, const Box& box) {
  constexpr int kPixelBytes = 4;
  return frame.pixels() + static_cast<std::ptrdiff_t>(box.top) * frame.stride() +
         static_cast<std::ptrdiff_t>(box.left) * kPixelBytes;
}

// The desktop window's way: a streaming texture drawn whole by an SDL renderer.
class RendererWindow {
 public:
  RendererWindow(int width, int height) : screen_(width, height) {
    if (!screen_.error().empty()) return;
    renderer_ = SDL_CreateRenderer(screen_.get(), -1, 0);
    if (renderer_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!texture_) {
      screen_.fail(std::string("no texture to present: ") + SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    int madeWidth = 0, madeHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &madeWidth, &madeHeight);
    screen_.checkSize(width, height, madeWidth, madeHeight);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) name_ = screen_.driver() + " " + info.name;
    SDL_PumpEvents();
  }
  ~RendererWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }
  RendererWindow(const RendererWindow&) = delete;
  RendererWindow& operator=(const RendererWindow&) = delete;

  const std::string& error() const { return screen_.error(); }
  const std::string& name() const { return name_; }

  // Copies the boxes of the frame into the texture.
  template <typename Boxes>
  void upload(const BenchFrame& frame, const Boxes& boxes) {
    for (const auto& box : boxes) {
      const SDL_Rect rect{box.left, box.top, box.width, box.height};
      SDL_UpdateTexture(texture_, &rect, firstPixel(frame, box), frame.stride());
    }
  }
  template <typename Boxes>
  void present(const Boxes&) {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  ScreenWindow screen_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string name_;
};

// The window's own surface with no renderer: SDL puts only the rectangles it is given on the
// screen, the one way SDL 2 has to present part of a window.
class SurfaceWindow {
 public:
  SurfaceWindow(int width, int height) : screen_(width, height) {
    if (!screen_.error().empty()) return;
    surface_ = SDL_GetWindowSurface(screen_.get());
    if (!surface_ || surface_->format->BytesPerPixel != 4) {
      screen_.fail(std::string("no window surface of 32-bit pixels: ") + SDL_GetError());
      return;
    }
    screen_.checkSize(width, height, surface_->w, surface_->h);
    name_ = screen_.driver() + " surface " + SDL_GetPixelFormatName(surface_->format->format);
    SDL_PumpEvents();
  }

  const std::string& error() const { return screen_.error(); }
  const std::string& name() const { return name_; }

  // Copies the boxes of the frame into the window's surface; an opaque frame's words are the
  // surface's as they stand.
  template <typename Boxes>
  void upload(const BenchFrame& frame, const Boxes& boxes) {
    constexpr int kPixelBytes = 4;
    auto* pixels = static_cast<unsigned char*>(surface_->pixels);
    for (const auto& box : boxes) {
      const unsigned char* from = firstPixel(frame, box);
      unsigned char* to = pixels + static_cast<std::ptrdiff_t>(box.top) * surface_->pitch +
                          static_cast<std::ptrdiff_t>(box.left) * kPixelBytes;
      for (int row = 0; row < box.height; ++row) {
        std::memcpy(to, from, static_cast<size_t>(box.width) * kPixelBytes);
        from += frame.stride();
        to += surface_->pitch;
      }
    }
  }
  template <typename Boxes>
  void present(const Boxes& boxes) {
    rects_.clear();
    for (const auto& box : boxes) rects_.push_back({box.left, box.top, box.width, box.height});
    SDL_UpdateWindowSurfaceRects(screen_.get(), rects_.data(), static_cast<int>(rects_.size()));
  }

 private:
  ScreenWindow screen_;
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;
  std::string name_;
};

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The share of the frame that one box around all the painted boxes covers: what a single
// damage rectangle would paint and upload instead.
double boundingShare(const BenchFrame& frame) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& box : frame.lastPainted()) {
    left = std::min(left, box.left);
    top = std::min(top, box.top);
    right = std::max(right, box.left + box.width);
    bottom = std::max(bottom, box.top + box.height);
  }
  if (left >= right || top >= bottom) return 0;
  return static_cast<double>(right - left) * (bottom - top) / (static_cast<double>(frame.width()) * frame.height());
}

template <typename Window>
void presentAiming(benchmark::State& state) {
  const auto way = static_cast<Way>(state.range(2));
  BenchFrame frame(state, way != kWholeFrames);
  Window window(frame.width(), frame.height());
  if (!window.error().empty()) {
    state.SkipWithError(window.error().c_str());
    return;
  }
  state.SetLabel(window.name());
  struct WholeBox {
    int left, top, width, height;
  };
  const WholeBox whole[] = {{0, 0, frame.width(), frame.height()}};
  aiming::AimingRun run;
  double paintMs = 0, textureMs = 0, presentMs = 0, painted = 0, bounding = 0, boxes = 0, presented = 0;
  for (auto _ : state) {
    run.tickTimed(state);
    const auto paintStart = std::chrono::steady_clock::now();
    const bool changed = frame.paint(run.game().root());
    paintMs += msSince(paintStart);
    if (!changed) continue;
    painted += frame.lastCost().paintedShare;
    bounding += boundingShare(frame);
    boxes += static_cast<double>(frame.lastPainted().size());
    ++presented;
    const auto textureStart = std::chrono::steady_clock::now();
    if (way == kChangesOnly) {
      window.upload(frame, frame.lastPainted());
    } else {
      window.upload(frame, whole);
    }
    textureMs += msSince(textureStart);
    const auto presentStart = std::chrono::steady_clock::now();
    if (way == kChangesOnly) {
      window.present(frame.lastPainted());
    } else {
      window.present(whole);
    }
    presentMs += msSince(presentStart);
  }
  const double frames = static_cast<double>(state.iterations());
  // Per frame, presented or not; painted_share is of the presented frames' pixels. The copy into
  // the texture (or the window's surface) is apart from the present, which for a renderer puts
  // the whole window on the screen always.
  state.counters["paint_ms"] = paintMs / frames;
  state.counters["texture_ms"] = textureMs / frames;
  state.counters["upload_ms"] = (textureMs + presentMs) / frames;
  state.counters["total_ms"] = (paintMs + textureMs + presentMs) / frames;
  state.counters["presented"] = presented / frames;
  state.counters["painted_share"] = presented > 0 ? painted / presented : 0;
  state.counters["bounding_share"] = presented > 0 ? bounding / presented : 0;
  state.counters["boxes"] = presented > 0 ? boxes / presented : 0;
}
void BM_WindowUpload(benchmark::State& state) { presentAiming<RendererWindow>(state); }
BENCHMARK(BM_WindowUpload)
    ->ArgsProduct({{100, 200}, {1, 8}, {kWholeFrames, kChangesOnly, kChangesPaintedWholeUploaded}})
    ->Iterations(aiming::kRunFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_WindowSurfaceUpload(benchmark::State& state) { presentAiming<SurfaceWindow>(state); }
// The present is the same whatever the painting threads, so the window's own count stands for all.
BENCHMARK(BM_WindowSurfaceUpload)
    ->ArgsProduct({{100, 200}, {8}, {kWholeFrames, kChangesOnly}})
    ->Iterations(aiming::kRunFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
