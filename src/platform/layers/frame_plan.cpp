/*
 * Decides for each frame what happens to every offered layer's bitmap, and tracks which bitmaps
 * each layer holds. Records in the kept map last from frame to frame, while the planned and
 * released lists describe only the latest one. A frame number stamped on each record tells layers
 * planned now from those that dropped out. No pixels are touched here.
 */
#include "platform/layers/frame_plan.h"

#include <optional>
#include <utility>

namespace platform {

bool PlannedLayer::draws() const {
  return decision.step == LayerStep::DrawInto || decision.step == LayerStep::Resume ||
         decision.step == LayerStep::ResumeScaled;
}

bool PlannedLayer::scales() const {
  return decision.step == LayerStep::ReuseScaled || decision.step == LayerStep::ResumeScaled;
}

void FramePlan::make(const engine::TreeSurvey& survey, const engine::Affine& base, int frameWidth, int frameHeight,
                     const LayerSkills& skills) {
  ++frame_;
  layers_.clear();
  released_.clear();
  const double frameArea = static_cast<double>(frameWidth) * frameHeight;
  for (const engine::ScreenPiece* piece : survey.pieces()) {
    if (!piece->offered) continue;
    const std::optional<LayerPlace> place = placeLayer(piece->layer, base);
    if (!place) continue;
    // A layer seen for the first time gets an empty record here, with neither bitmap valid.
    Kept& kept = kept_[piece->id];
    kept.history.see(frame_, piece->layer.content, place->m);
    PlannedLayer planned;
    planned.id = piece->id;
    planned.place = *place;
    planned.decision = planLayer(piece->layer, *place,
                                 {.history = kept.history,
                                  .now = kept.hasNow ? &kept.now : nullptr,
                                  .before = kept.hasBefore ? &kept.before : nullptr},
                                 frameWidth, frameHeight, skills);
    planned.resizing = kept.history.resizing;
    // This comes after the decision, since it changes the very bitmaps the decision was based on.
    follow(kept, planned, piece->layer, frameArea, skills);
    kept.plannedInFrame = frame_;
    kept.index = layers_.size();
    layers_.push_back(planned);
  }
  // Layers not offered or not placed this frame kept an older stamp, so their records go and their
  // ids are listed as released.
  std::erase_if(kept_, [this](const auto& entry) {
    if (entry.second.plannedInFrame == frame_) return false;
    released_.push_back(entry.first);
    return true;
  });
}

void FramePlan::follow(Kept& kept, PlannedLayer& planned, const engine::LayerRequest& request, double frameArea,
                       const LayerSkills& skills) const {
  // A small bitmap let go is kept as the one before, for content that flips back to it (the
  // fire button spent and live again, the rifle back at rest after its recoil).
  const auto retire = [&] {
    const PixelBox& box = kept.now.box;
    // For example, with a beforeShare of 0.1 a 1000x500 frame keeps boxes of up to 50000 pixels.
    planned.keepsBefore = skills.flipsBack && skills.keeps && kept.hasNow &&
                          static_cast<double>(box.width) * box.height <= frameArea * skills.beforeShare;
    if (planned.keepsBefore) {
      kept.before.swap(kept.now);
      kept.hasBefore = true;
    }
    kept.hasNow = false;
  };
  switch (planned.decision.step) {
    case LayerStep::Direct:
    case LayerStep::Nothing:
      retire();
      break;
    case LayerStep::Reuse:
    case LayerStep::ReuseScaled:
      break;
    case LayerStep::FlipBack:
      // Bitmaps and flags trade places together, so a later frame can flip the other way again.
      kept.now.swap(kept.before);
      std::swap(kept.hasNow, kept.hasBefore);
      break;
    case LayerStep::Resume:
      kept.now.drawnFor(request, planned.place.m);
      break;
    case LayerStep::ResumeScaled: {
      // Drawn at the scale the bitmap was kept at, so that it stays exact once the pulse ends.
      const engine::Affine linear = kept.now.linear;
      kept.now.drawnFor(request, linear);
      break;
    }
    case LayerStep::DrawInto:
      // The old bitmap must be set aside first, or the new drawing's details would overwrite its
      // record.
      retire();
      kept.now.drawnFor(request, planned.place.m);
      kept.now.box = planned.decision.box;
      kept.hasNow = true;
      break;
  }
  if (kept.hasNow) {
    planned.box = kept.now.box;
    // Only the linear part is passed on; the translation is zeroed.
    planned.linear = {kept.now.linear.a, kept.now.linear.b, kept.now.linear.c, kept.now.linear.d, 0, 0};
  }
}

// The pointer refers into the planned list, so it holds only until the next plan or clear.
const PlannedLayer* FramePlan::find(std::uint64_t id) const {
  const auto found = kept_.find(id);
  if (found == kept_.end() || found->second.plannedInFrame != frame_) return nullptr;
  return &layers_[found->second.index];
}

void FramePlan::undrawn(std::uint64_t id) {
  const auto found = kept_.find(id);
  // With the flag down, the next plan is offered no current bitmap; the one before stays
  // available.
  if (found != kept_.end()) found->second.hasNow = false;
}

// Plans a frame without layers: every known id is reported as released, whereas clear() forgets
// them without reporting any.
void FramePlan::makeEmpty() {
  ++frame_;
  layers_.clear();
  released_.clear();
  for (const auto& entry : kept_) released_.push_back(entry.first);
  kept_.clear();
}

void FramePlan::clear() {
  kept_.clear();
  layers_.clear();
  released_.clear();
}

}  // namespace platform
