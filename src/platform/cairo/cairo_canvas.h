#pragma once
// engine::Canvas on a cairo context: the desktop window and the headless screenshots draw with it.

#include <cairo.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "platform/cairo/layer_cache.h"

namespace platform {

// A layer's or a clip mask's bitmap placed in the frame by its device offset, its origin at
// that device pixel.
PlacedPixels placedLayer(cairo_surface_t* pixels, int originX, int originY);
PlacedPixels placedMask(cairo_surface_t* mask);

class CairoCanvas final : public engine::Canvas {
 public:
  // Draws on cr, which stays the caller's; base maps the logical screen to cr's device space.
  // With a layer cache the canvas shows layers from it as the cache's frame plan has them;
  // without, it draws every subtree directly.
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
  // Carries out the frame plan of the layer cache for the screen object, if it has one.
  bool showLayer(const engine::ScreenPiece& piece, const engine::LayerContent& content) override;

  // The kept coverage of a clip in frame pixels (its surface a new reference), or none.
  LayerCache::KeptMask keptMask(const ClipPaths& paths);

 private:
  struct Frame {
    bool group = false;
    double alpha = 1;
    bool flat = false;
    int clips = 0;
  };

  // Gives cairo the clip asked for last, if it has not had it yet.
  void applyPendingClip();
  // Draws the content into the layer's present bitmap as planned, the layer held.
  void drawInto(Layer& layer, const PlannedLayer& planned, const engine::LayerContent& content);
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

  bool flat_ = false;
  // Clips in force; with none but the frame's own rectangle a layer may be copied as it is.
  int clips_ = 0;
  std::vector<Frame> frames_;
  // The clip asked for last, held back until something is drawn under it: a layer composited
  // straight under it goes through the clip's kept mask instead of cairo cutting the path again.
  ClipPaths pendingClip_;
  size_t pendingDepth_ = 0;

  LayerCache* layers_;
  // A layer is being drawn into: its content offers no layers of its own.
  bool inLayer_ = false;
};

}  // namespace platform
