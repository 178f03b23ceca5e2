#pragma once
// engine::Canvas on a cairo context: the desktop window and the headless screenshots draw with it.

#include <cairo.h>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/layer_plan.h"
#include "platform/cairo/layer_cache.h"

namespace platform {

// A layer's or a clip mask's bitmap placed in the frame by its device offset, its origin at
// that device pixel.
PlacedPixels placedLayer(cairo_surface_t* pixels, int originX, int originY);
PlacedPixels placedMask(cairo_surface_t* mask);

class CairoCanvas final : public engine::Canvas {
 public:
  // Draws on cr, which stays the caller's; base maps the logical screen to cr's device space.
  // With a layer cache the canvas keeps layers in it; without, it draws every subtree directly.
  explicit CairoCanvas(cairo_t* cr, const engine::Affine& base = {}, LayerCache* layers = nullptr);
  // Closes any group or save left open, so that the caller gets its context back as it was.
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  // Sets the map from logical screen units to device pixels (letterbox offset and pixel scale).
  void setBaseTransform(const engine::Affine& base) { base_ = base; }
  const engine::Affine& baseTransform() const { return base_; }

  void save() override;
  // A restore without its save, or one that would cut into a group, is ignored.
  void restore() override;
  // A transform that squashes space flat draws nothing until the next one.
  void setTransform(const engine::Affine& toScreen) override;
  void fillPath(const engine::Path& path, const engine::Fill& fill) override;
  // Round joins and caps, so that the drawn stroke is the area the hit test counts.
  void strokePath(const engine::Path& path, const engine::Stroke& stroke) override;
  // DejaVu Sans, bold unless told otherwise, a line per '\n'; malformed UTF-8 shows as U+FFFD.
  void drawText(const engine::Text& text) override;
  void clipTo(const std::vector<std::pair<engine::Affine, const engine::Path*>>& paths) override;
  void beginGroup(double alpha) override;
  // An endGroup without its beginGroup, or one that would cut into a save, is ignored.
  void endGroup() override;
  // A layer whose map to device pixels cannot be inverted draws nothing.
  engine::LayerUse beginLayer(const engine::LayerRequest& request, engine::Rect& kept) override;
  void endLayer() override;
  // Learns what each screen object will change and hide: the frame's damage and the pixels
  // each layer need not composite.
  void surveyPiece(const engine::ScreenPiece& piece) override;
  size_t layerResumesAt() const override { return recording_.resumeAt; }

 private:
  struct Frame {
    bool group = false;
    double alpha = 1;
    bool flat = false;
    int clips = 0;
  };

  // Gives cairo the clip asked for last, if it has not had it yet.
  void applyPendingClip();
  using ClipPaths = std::vector<std::pair<engine::Affine, const engine::Path*>>;
  // The kept coverage of a clip in frame pixels (its surface a new reference), or none.
  LayerCache::KeptMask keptMask(const ClipPaths& paths);
  cairo_surface_t* drawClipMask(const ClipPaths& paths, int frameWidth, int frameHeight) const;
  // What the plan is told of the layer, held.
  engine::KeptLayer keptOf(const Layer& layer) const;
  engine::LayerDecision plan(const engine::LayerRequest& request, const engine::LayerPlace& place,
                             const Layer& layer) const;
  // Drops the layer's picture, or keeps it as the one before while it is small.
  void retire(Layer& layer) const;
  // Composites the layer's present picture, letting go of the layer while it does.
  engine::LayerUse compositeKept(Layer& layer, std::unique_lock<std::mutex> hold, const engine::LayerPlace& place);
  // What layers above it hide of it in this frame, if the frame was surveyed.
  const PixelRegion* hiddenIn(const Layer& layer) const;
  // Sets cairo's matrix to base * toScreen when that can be inverted; tells whether it was.
  bool applyMatrix(const engine::Affine& toScreen);

  cairo_t* cr_;
  engine::Affine base_;
  // Made once for the canvas rather than for every text of every frame.
  cairo_font_face_t* regularFace_;
  cairo_font_face_t* boldFace_;
  cairo_font_options_t* fontOptions_;
  // Composites the layer's pixels with their origin at that device pixel.
  void composite(cairo_surface_t* pixels, int x, int y, double alpha, const AlphaRegions* regions,
                 const PixelRegion* hidden);
  // The frame's own pixels when nothing but its clip rectangle stands between them and a
  // layer (no group open), for compositing straight into them.
  std::optional<PlacedPixels> straightTarget() const;
  // The frame clip's rectangle in frame pixels.
  PixelRegion frameClip() const;
  // Composites the layer's pixels through that map, bilinear: a likeness while its scale moves.
  void compositeScaled(cairo_surface_t* pixels, const engine::Affine& toDevice, double alpha,
                       const PixelRegion* hidden);
  // Starts drawing into the layer (held) through `linear`, from the root's child resumeAt on.
  engine::LayerUse recordInto(Layer& layer, std::unique_lock<std::mutex> hold, const engine::LayerRequest& request,
                              const engine::Affine& linear, const engine::LayerPlace& place, size_t resumeAt,
                              engine::Rect& kept);

  bool flat_ = false;
  // Clips in force; with none but the frame's own rectangle a layer may be copied as it is.
  int clips_ = 0;
  std::vector<Frame> frames_;
  // The clip asked for last, held back until something is drawn under it: a layer composited
  // straight under it goes through the clip's kept mask instead of cairo cutting the path again.
  std::vector<std::pair<engine::Affine, const engine::Path*>> pendingClip_;
  size_t pendingDepth_ = 0;

  LayerCache* layers_;
  // While a layer is drawn: the layer, held, and what the frame's drawing goes back to.
  struct Recording {
    Layer* layer = nullptr;
    std::unique_lock<std::mutex> hold;
    cairo_t* frameCr = nullptr;
    engine::Affine frameBase;
    bool frameFlat = false;
    size_t frameDepth = 0;
    int originX = 0, originY = 0;
    double alpha = 1;
    size_t resumeAt = 0;
    // Drawn at the scale the kept bitmap has, then composited scaled through toDevice.
    bool scaled = false;
    engine::Affine toDevice;
    std::vector<std::pair<engine::Affine, const engine::Path*>> framePendingClip;
    size_t framePendingDepth = 0;
  } recording_;
};

}  // namespace platform
