#include "platform/layers/layer_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// A layer kept with the wide margin that starts to move is drawn again once it is this much
// bigger than the box it would be given now.
constexpr double kOversized = 1.25;
// Past this many device pixels from the frame's corner a translation no longer counts in
// whole pixels exactly enough to place a bitmap.
constexpr double kFarthestOrigin = 1e7;

double area(const PixelBox& box) { return static_cast<double>(box.width) * box.height; }

bool finite(const engine::Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

// The drawing serves through that map as it stands: the same map but for where it moves to,
// and its box holds what shows.
bool holdsHere(const LayerDrawing* drawing, const LayerPlace& place) {
  return drawing && sameLinear(drawing->linear, place.m) && drawing->box.holds(place.needed);
}

bool servesAsItIs(const LayerDrawing* drawing, const engine::LayerRequest& request, const LayerPlace& place) {
  return holdsHere(drawing, place) && drawing->content == request.content;
}

// The only change is children added on top of those the drawing kept.
bool addedOnTop(const LayerDrawing& drawing, const engine::LayerRequest& request) {
  const std::vector<std::uint64_t>* children = request.childContents;
  return drawing.content != request.content && children && drawing.ownContent == request.ownContent &&
         drawing.childContents.size() < children->size() &&
         std::equal(drawing.childContents.begin(), drawing.childContents.end(), children->begin());
}

}  // namespace

void LayerDrawing::drawnFor(const engine::LayerRequest& request, const engine::Affine& through) {
  content = request.content;
  ownContent = request.ownContent;
  if (request.childContents) {
    childContents = *request.childContents;
  } else {
    childContents.clear();
  }
  linear = through;
}

void LayerDrawing::swap(LayerDrawing& other) noexcept {
  std::swap(content, other.content);
  std::swap(ownContent, other.ownContent);
  childContents.swap(other.childContents);
  std::swap(linear, other.linear);
  std::swap(box, other.box);
}

std::optional<LayerPlace> placeLayer(const engine::LayerRequest& request, const engine::Affine& base) {
  LayerPlace place;
  place.m = base * request.toScreen;
  const engine::Affine& m = place.m;
  if (!finite(m) || !(std::abs(m.determinant()) > 0) || std::abs(m.tx) > kFarthestOrigin ||
      std::abs(m.ty) > kFarthestOrigin) {
    return std::nullopt;
  }
  place.originX = static_cast<int>(std::lround(m.tx));
  place.originY = static_cast<int>(std::lround(m.ty));
  place.neededDevice = base.applyToRect(request.needed);
  place.boundsDevice = base.applyToRect(request.bounds);
  place.needed = outwardPixels(place.neededDevice, m.tx, m.ty, kLayerEdgePixels);
  place.alpha = std::isnan(request.alpha) ? 1.0 : std::clamp(request.alpha, 0.0, 1.0);
  return place;
}

LayerDecision planLayer(const engine::LayerRequest& request, const LayerPlace& place, const KeptLayer& kept,
                        int frameWidth, int frameHeight, const LayerSkills& skills) {
  LayerDecision decision;
  // From the second change in a row a layer costs more than drawing the subtree directly.
  if (kept.history.drawDirectly()) return decision;

  // Without keeping, no bitmap outlives the frame that drew it.
  const LayerDrawing* held = skills.keeps ? kept.now : nullptr;
  const bool moving = skills.movingMargin < kLayerMargin && kept.history.moving;
  const PixelBox all = outwardPixels(place.boundsDevice, place.m.tx, place.m.ty, kLayerEdgePixels);
  const PixelBox fresh = keptLayerBox(all, place.needed, frameWidth, frameHeight, skills.wholeFrames,
                                      moving ? skills.movingMargin : kLayerMargin);
  const bool oversized = moving && kept.now && area(kept.now->box) > kOversized * area(fresh);
  if (servesAsItIs(held, request, place) && !oversized) {
    decision.step = LayerStep::Reuse;
    return decision;
  }

  // While a layer grows or shrinks (the scene's pulse on a hit) its bitmap is scaled, as a
  // close likeness for those few frames; once it holds still it is drawn exactly again.
  if (held) {
    const engine::Affine recorded{held->linear.a, held->linear.b, held->linear.c, held->linear.d, 0, 0};
    decision.toDevice = place.m * recorded.inverted();
  }
  const auto holdsScaled = [&] {
    const engine::Rect reach = decision.toDevice.inverted().applyToRect(place.neededDevice);
    return held->box.holds(outwardPixels(reach, 0, 0, kLayerEdgePixels));
  };
  if (held && held->content == request.content && kept.history.resizing && holdsScaled()) {
    decision.step = LayerStep::ReuseScaled;
    return decision;
  }

  // Children added on top of what the layer kept (holes in the scene) are drawn onto it. When
  // the layer's scale moved in the same frame (a hit's pulse starts with its hole), they are
  // drawn at the scale the bitmap has, and the bitmap is scaled as in the rest of the pulse:
  // once the pulse ends where it began, the kept bitmap is exact again without a redraw.
  if (skills.resumes && held && addedOnTop(*held, request)) {
    decision.resumeAt = held->childContents.size();
    if (holdsHere(held, place)) {
      decision.step = LayerStep::Resume;
      return decision;
    }
    if (holdsScaled()) {
      decision.step = LayerStep::ResumeScaled;
      return decision;
    }
    decision.resumeAt = 0;
  }

  // Content that flips back to what the layer held before takes that bitmap back.
  if (skills.flipsBack && skills.keeps && servesAsItIs(kept.before, request, place)) {
    decision.step = LayerStep::FlipBack;
    return decision;
  }

  decision.box = skills.keepsBox && holdsHere(kept.now, place) && !oversized ? kept.now->box : fresh;
  decision.step = place.needed.empty() || decision.box.empty() ? LayerStep::Nothing : LayerStep::DrawInto;
  return decision;
}

}  // namespace platform
