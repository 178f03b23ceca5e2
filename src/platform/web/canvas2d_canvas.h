#pragma once
// engine::Canvas on the page's <canvas>: a frame is recorded into a DrawList and handed to the
// JavaScript drawing layer (canvas2d.js) in one call, with Path2D objects cached across frames.
//
// Alpha groups: a group holding a single drawing is drawn with globalAlpha, which is exact for
// one drawing; any other group is drawn into an offscreen layer (one per nesting depth, reused)
// and composited at once, as the desktop renderer does, but only over the device-pixel box its
// drawings cover, so a faded button costs a button's area and not a whole screen.
//
// Layers: as the frame plan (platform/layers/frame_plan.h) decides, each screen object the
// renderer offers is kept as a bitmap of the drawing layer's (an offscreen canvas) at device
// resolution and composited with drawImage on whole device pixels while its content stays the
// same; a whole-pixel move composites the same bitmap elsewhere, a change of scale (the scene's
// pulse) composites it scaled until it holds still, and a subtree that changes frame after
// frame is drawn directly. A layer bigger than a couple of frames keeps only the part the frame
// shows and a margin around it.
//
// Text: DejaVu Sans Bold from the page's own font file, laid out as on the desktop: lines one
// ascent + descent apart, centred vertically in the box, placed by their advance width. The page
// ships only the bold face; text that asks for the regular weight is drawn with it too.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/letterbox.h"
#include "platform/layers/frame_plan.h"
#include "platform/web/draw_list.h"
#include "platform/web/path_cache.h"

namespace platform {

class Canvas2dCanvas final : public engine::Canvas {
 public:
  // What the plan is told the page's bitmaps can do.
  LayerSkills skills() const;
  // Starts a frame for a canvas of that pixel size: bars, the screen's background, and every
  // drawing after this clipped to the screen with the side margins the window shows. With a
  // plan (made for this frame, and left as it is until endFrame) the screen objects it has are
  // shown as it has them; without, everything is drawn directly.
  void beginFrame(int pixelWidth, int pixelHeight, const engine::Letterbox& fit, FramePlan* plan);
  // Closes what the frame left open and draws it on the page.
  void endFrame();

  // Keeps the clip and transform until the matching restore.
  void save() override;
  // A restore without its save, or one that would cut into a group, is ignored.
  void restore() override;
  // A transform that squashes space flat draws nothing until the next one.
  void setTransform(const engine::Affine& toScreen) override;
  // Fills by the fill's rule, with its colour or its two-colour linear gradient.
  void fillPath(const engine::Path& path, const engine::Fill& fill) override;
  // Round joins and caps, so that the drawn stroke is the area the hit test counts.
  void strokePath(const engine::Path& path, const engine::Stroke& stroke) override;
  // A line per '\n'; malformed UTF-8 shows as U+FFFD.
  void drawText(const engine::Text& text) override;
  // The union of the paths' fills, each under its own transform, narrows drawing until restore.
  void clipTo(const std::vector<std::pair<engine::Affine, const engine::Path*>>& paths) override;
  // Everything until endGroup shows at once with this opacity (clamped to 0..1, NaN as 1).
  void beginGroup(double alpha) override;
  // An endGroup without its beginGroup, or one that would cut into a save, is ignored.
  void endGroup() override;
  // Carries out the frame's plan for the screen object, if it has one.
  bool showLayer(const engine::ScreenPiece& piece, const engine::LayerContent& content) override;

  // With false every layer is drawn afresh each frame: the picture kept layers must match.
  void keepLayers(bool keep) { keepLayers_ = keep; }

  // Numbers the last frame sent to the drawing layer.
  std::size_t lastFrameNumbers() const { return lastFrameNumbers_; }
  // Paths the drawing layer holds as Path2D objects.
  std::size_t cachedPaths() const { return paths_.size(); }
  // Layers the last frame drew afresh rather than reused.
  int layersDrawn() const { return layersDrawn_; }
  // Screen objects the last frame drew directly because they changed frame after frame.
  int restlessLayers() const { return restlessLayers_; }

 private:
  struct Frame {
    bool group = false;
    bool flat = false;
    std::size_t operands = 0;  // where a group's mode and box are filled in at its end
    int drawings = 0;
    bool complex = false;  // holds a clip or a group of its own
    engine::Rect box;      // device pixels its drawings cover
  };

  // A layer's bitmap, which the drawing layer holds under `id`.
  struct Bitmap {
    int id = 0;
    bool drawn = false;
    long long shownInFrame = 0;
  };
  struct Recording {
    bool active = false;
    engine::Affine frameBase;
    bool frameFlat = false;
    std::size_t frameDepth = 0;
    engine::Rect frameSurface;
  };

  // Sets the device transform base * toScreen when it can be inverted; tells whether it was.
  bool applyMatrix(const engine::Affine& toScreen);
  // Notes a drawing over that device box in the innermost group.
  void drew(const engine::Rect& deviceBox);
  bool drawable() const { return inFrame_ && !flat_; }
  // Where the frames of the surface being drawn on start (those below belong to the frame
  // around a layer being drawn).
  std::size_t surfaceFrames() const { return recording_.active ? recording_.frameDepth : 0; }
  void forget(Bitmap& bitmap);
  // Draws the content into the bitmap as planned, and composites it.
  void drawInto(Bitmap& bitmap, const PlannedLayer& planned, const engine::ScreenPiece& piece,
                const engine::LayerContent& content);
  // Notes a layer composited over that device box.
  void drewLayer(const engine::Rect& deviceBox);
  // A layer's content digest, as two exact 32-bit halves.
  void putContent(std::uint64_t content);

  DrawList list_;
  PathCache paths_;
  engine::Affine base_;
  engine::Affine device_;
  int width_ = 0;
  int height_ = 0;
  bool inFrame_ = false;
  bool flat_ = false;
  std::vector<Frame> frames_;
  std::size_t lastFrameNumbers_ = 0;
  int layersDrawn_ = 0;
  int restlessLayers_ = 0;
  // Device pixels of the surface being drawn on, in the device space of its drawings.
  engine::Rect surface_;
  bool keepLayers_ = true;
  FramePlan* plan_ = nullptr;
  std::unordered_map<std::uint64_t, Bitmap> bitmaps_;
  Recording recording_;
  long long frame_ = 0;
  int nextLayerId_ = 1;
};

}  // namespace platform
