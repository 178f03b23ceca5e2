#pragma once
// Draws the display tree into a cairo surface of any pixel size, letterboxed to the logical
// screen: a single frame, frames one after another that reuse what stayed the same, or a PNG.
// Window pixels go back to logical units through engine/letterbox.h, not here.

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/frame_digest.h"
#include "engine/geometry.h"
#include "engine/letterbox.h"
#include "engine/node.h"
#include "engine/render.h"
#include "platform/cairo/frame_damage.h"
#include "platform/cairo/layer_cache.h"
#include "platform/cairo/thread_pool.h"
#include "platform/layers/frame_plan.h"

namespace platform {

// A band shorter than this costs more in walking the tree again than it saves in pixels.
inline constexpr int kMinBandRows = 96;
inline constexpr int kMaxRenderThreads = 8;

// Paints the whole surface: the screen's background with the tree over it, on the screen and
// on as much of its side margins as the window shows (up to the widest aspect), bars beyond. With
// threads > 1 an image surface is painted as that many bands of rows at once, each on its own
// thread; the tree must not change until the call returns.
void renderFrame(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
                 const engine::Node* overlay = nullptr, int threads = 1);

// What the last frame cost, for the frame statistics.
struct FrameCost {
  bool painted = false;
  double checkMs = 0;  // telling whether anything changed
  double paintMs = 0;
  int layersDrawn = 0;      // layers drawn afresh rather than reused
  int layersScaled = 0;     // layers scaled while they grow or shrink: a likeness, not exact
  double paintedShare = 0;  // of the frame's pixels, those painted
};

// Paints frames one after another into the same surface: a frame that would look as the last
// one did is not painted at all, each screen object is kept as a layer and moved or reused
// while it stays the same, and the bands of a frame share threads kept for the renderer's life.
class FrameRenderer {
 public:
  // keepLayers false draws every layer afresh each frame: the picture kept layers must match.
  // With paintsChanges the surface is trusted to hold the last frame this renderer painted
  // (until forget), and a frame paints only the pixels that can differ from it.
  explicit FrameRenderer(int threads = 1, bool keepLayers = true, bool paintsChanges = false);

  // Paints root (with overlay and topmost above it, where given) into cr unless the frame would
  // look as the last one did, which cr must still hold; tells whether it painted.
  bool render(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
              const engine::Node* overlay = nullptr, const engine::Node* topmost = nullptr);
  // The two halves of render, for a caller that must prepare its surface only when it paints:
  // whether the frame would change (counted as presented from now on), and the painting.
  bool changed(const engine::Node& root, int pixelWidth, int pixelHeight, const engine::Node* overlay = nullptr,
               const engine::Node* topmost = nullptr);
  void paint(const engine::Node& root, cairo_t* cr, int pixelWidth, int pixelHeight,
             const engine::Node* overlay = nullptr, const engine::Node* topmost = nullptr);
  // The next render paints whatever it finds (the surface lost its pixels).
  void forget() {
    watch_.forget();
    topmostWatch_.forget();
    damage_.forget();
  }
  // The boxes of device pixels the last paint covered.
  const std::vector<PixelBox>& lastPainted() const { return painted_; }
  const FrameCost& lastCost() const { return cost_; }
  int threads() const { return pool_.workers() + 1; }

 private:
  engine::FrameWatch watch_;
  engine::FrameWatch topmostWatch_;
  // Each frame's screen objects, surveyed and planned before its bands or boxes are painted,
  // and what of the frame they change.
  engine::TreeSurvey survey_;
  FramePlan plan_;
  FrameDamage damage_;
  LayerCache layers_;
  ThreadPool pool_;
  FrameCost cost_;
  int width_ = 0, height_ = 0;
  bool topmostShown_ = false;
  bool paintsChanges_;
  std::vector<PixelBox> painted_;
};

// The largest scale writePng accepts, which keeps an image near a quarter of a gigabyte.
inline constexpr double kMaxPngScale = 8;
// Renders the logical screen alone at scale (0 < scale <= kMaxPngScale) into a PNG file.
bool writePng(const engine::Node& root, const std::string& path, double scale = 1.0);

}  // namespace platform
