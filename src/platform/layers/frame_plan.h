#pragma once
// The frame plan: each frame, before any canvas draws, every screen object offered as a layer
// gets the one decision the layer policy makes for it, from the one history of what its bitmap
// was drawn from. A canvas that keeps layers holds only their pixels, keyed by the same ids,
// and carries the plan out on them: in every band of the frame alike, since the plan is made
// for the whole frame.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/render.h"
#include "platform/layers/layer_plan.h"

namespace platform {

// One screen object's layer in one frame.
struct PlannedLayer {
  std::uint64_t id = 0;
  LayerPlace place;
  LayerDecision decision;
  // Before it is carried out, the present bitmap becomes the one before rather than being let
  // go (with Direct, Nothing and DrawInto, which leave no present bitmap of the old content).
  bool keepsBefore = false;
  // The present bitmap once the decision is carried out: its box, and the map it is drawn
  // through from the root's own space (the translation aside).
  PixelBox box;
  engine::Affine linear;
  // Its scale moved since the frame before, its content did not.
  bool resizing = false;

  // The decision draws into the present bitmap (afresh or onto what it kept).
  bool draws() const;
  // The decision composites a bitmap scaled: a likeness, not exact.
  bool scales() const;
};

class FramePlan {
 public:
  // Plans the frame surveyed into `survey` for a canvas with those skills, drawing through
  // `base` (the logical screen to device pixels) into a frame of that size.
  void make(const engine::TreeSurvey& survey, const engine::Affine& base, int frameWidth, int frameHeight,
            const LayerSkills& skills);
  // The canvas did not come to draw the layer the plan had it draw in this frame (nothing of the
  // frame it painted reached it): its bitmap holds nothing to keep, and the next plan draws it
  // afresh.
  void undrawn(std::uint64_t id);
  // A frame drawn without layers: every layer is let go.
  void makeEmpty();
  // The plan for that screen object in this frame; null when it is drawn directly without
  // being offered (it has no children, or its map to device pixels cannot place a bitmap).
  const PlannedLayer* find(std::uint64_t id) const;
  // This frame's layers, topmost first.
  const std::vector<PlannedLayer>& layers() const { return layers_; }
  // The layers kept until the frame before that this frame does not plan: their bitmaps go.
  const std::vector<std::uint64_t>& released() const { return released_; }
  // Forgets every layer at once, as a canvas that dropped all its bitmaps does (the frame
  // changed size).
  void clear();

 private:
  struct Kept {
    LayerHistory history;
    LayerDrawing now, before;
    bool hasNow = false, hasBefore = false;
    std::uint64_t plannedInFrame = 0;
    std::size_t index = 0;  // in layers_, for the frame it was planned in
  };
  // Notes in the history what carrying the decision out leaves in the bitmaps.
  void follow(Kept& kept, PlannedLayer& planned, const engine::LayerRequest& request, double frameArea,
              const LayerSkills& skills) const;

  std::unordered_map<std::uint64_t, Kept> kept_;
  std::vector<PlannedLayer> layers_;
  std::vector<std::uint64_t> released_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
