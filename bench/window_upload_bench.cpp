// What handing painted frames to a real window costs, the desktop's way: the long-range aiming
// play-through (aiming_run.h) painted into a frame in memory, then copied into an SDL streaming
// texture, drawn and presented. Range 2 is the way: 0 paints every frame whole and uploads it
// whole, 1 paints only what changed and uploads only those boxes (as the window does), 2 paints
// only what changed and uploads the whole frame. The renderer is SDL's pick for the display
// (SDL_RENDER_DRIVER chooses another) and names itself in the label; no vsync, so a present is
// its own cost rather than a wait. Without a display the benchmark is skipped.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <string>

#include "aiming_run.h"
#include "frame_bench.h"

namespace {

enum Way { kWholeFrames = 0, kChangesOnly = 1, kChangesPaintedWholeUploaded = 2 };

class BenchWindow {
 public:
  BenchWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("no video: ") + SDL_GetError();
      return;
    }
    videoUp_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    // These present into memory that no screen shows, which would flatter the figures.
    if (driver == "dummy" || driver == "offscreen") {
      error_ = "the " + driver + " video driver has no screen";
      return;
    }
    window_ = SDL_CreateWindow("marksman bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!texture_) {
      error_ = std::string("no window to present in: ") + SDL_GetError();
      return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    // A display smaller than the frame shrinks the window, and the figures with it.
    if (outWidth != width || outHeight != height) {
      error_ = "the window came out " + std::to_string(outWidth) + "x" + std::to_string(outHeight);
      return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) name_ = driver + " " + info.name;
    SDL_PumpEvents();
  }
  ~BenchWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  // Empty once the window, its renderer and texture stand.
  const std::string& error() const { return error_; }
  const std::string& rendererName() const { return name_; }

  // Copies the boxes of the frame into the texture.
  template <typename Boxes>
  void upload(const BenchFrame& frame, const Boxes& boxes) {
    constexpr int kPixelBytes = 4;
    for (const auto& box : boxes) {
      const SDL_Rect rect{box.left, box.top, box.width, box.height};
      const unsigned char* first = frame.pixels() + static_cast<std::ptrdiff_t>(box.top) * frame.stride() +
                                   static_cast<std::ptrdiff_t>(box.left) * kPixelBytes;
      SDL_UpdateTexture(texture_, &rect, first, frame.stride());
    }
  }
  void present() {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string error_;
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

void BM_WindowUpload(benchmark::State& state) {
  const auto way = static_cast<Way>(state.range(2));
  BenchFrame frame(state, way != kWholeFrames);
  BenchWindow window(frame.width(), frame.height());
  if (!window.error().empty()) {
    state.SkipWithError(window.error().c_str());
    return;
  }
  state.SetLabel(window.rendererName());
  struct WholeBox {
    int left, top, width, height;
  };
  const WholeBox whole[] = {{0, 0, frame.width(), frame.height()}};
  aiming::AimingRun run;
  double paintMs = 0, textureMs = 0, presentMs = 0, painted = 0, bounding = 0, boxes = 0, presented = 0;
  for (auto _ : state) {
    if (run.over()) {
      state.PauseTiming();
      run.start();
      state.ResumeTiming();
    }
    run.tick();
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
    window.present();
    presentMs += msSince(presentStart);
  }
  const double frames = static_cast<double>(state.iterations());
  // Per frame, presented or not; painted_share is of the presented frames' pixels. The texture's
  // share of the upload is apart from the draw and present, which copy the whole window always.
  state.counters["paint_ms"] = paintMs / frames;
  state.counters["texture_ms"] = textureMs / frames;
  state.counters["upload_ms"] = (textureMs + presentMs) / frames;
  state.counters["total_ms"] = (paintMs + textureMs + presentMs) / frames;
  state.counters["presented"] = presented / frames;
  state.counters["painted_share"] = presented > 0 ? painted / presented : 0;
  state.counters["bounding_share"] = presented > 0 ? bounding / presented : 0;
  state.counters["boxes"] = presented > 0 ? boxes / presented : 0;
}
BENCHMARK(BM_WindowUpload)
    ->ArgsProduct({{100, 200}, {1, 8}, {kWholeFrames, kChangesOnly, kChangesPaintedWholeUploaded}})
    ->Iterations(aiming::kRunFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
