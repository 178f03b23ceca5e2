#include "platform/cairo/planned_damage.h"

#include <utility>

#include "engine/digest.h"
#include "platform/cairo/cairo_canvas.h"

namespace platform {
namespace {

// How far past its drawings' bounds a screen object can change pixels: a layer's edge room,
// which grows with the layer while it is scaled, and a pixel of the filter that scales it.
constexpr int kReachPixels = kLayerEdgePixels + 2;

// A layer reused as it is, at full opacity and straight on the frame, covers its opaque pixels
// (within its mask's full coverage) with exactly its own.
PixelRegion opaqueOf(const engine::ScreenPiece& piece, const PlannedLayer& planned, const Layer& layer,
                     LayerCache& layers, const engine::Affine& base, const PixelBox& frame) {
  const LayerPlace& place = planned.place;
  if (planned.decision.step != LayerStep::Reuse || !piece.hides || place.alpha < 1 || !layer.now.alpha) return {};
  PixelRegion opaque = placed(layer.now.alpha->opaque, placedLayer(layer.now.surface, place.originX, place.originY));
  if (piece.masked) {
    const LayerCache::KeptMask mask = layers.clipMask(base, piece.clip);
    if (mask.surface && mask.coverage) {
      opaque.intersect(placed(mask.coverage->opaque, placedMask(mask.surface)));
    } else {
      opaque = PixelRegion();
    }
    if (mask.surface) cairo_surface_destroy(mask.surface);
  }
  opaque.intersect(PixelRegion(frame));
  return opaque;
}

}  // namespace

void addPlannedFrame(FrameDamage& damage, const engine::TreeSurvey& survey, const FramePlan& plan, LayerCache& layers,
                     const engine::Affine& base) {
  const PixelBox frame{0, 0, layers.frameWidth(), layers.frameHeight()};
  for (const engine::ScreenPiece* piece : survey.pieces()) {
    const PixelBox box = piece->bounds.empty
                             ? PixelBox{}
                             : overlapOf(outwardPixels(base.applyToRect(piece->bounds), 0, 0, kReachPixels), frame);
    const PlannedLayer* planned = plan.find(piece->id);
    Layer* layer = planned ? layers.layer(piece->id) : nullptr;
    PixelRegion opaque;
    if (layer) {
      layer->hidden = damage.covered();
      opaque = opaqueOf(*piece, *planned, *layer, layers, base, frame);
    }
    // How it is drawn counts as much as what: straight, from its bitmap, or from its bitmap
    // scaled.
    const bool direct = !layer || planned->decision.step == LayerStep::Direct;
    const bool scaled = layer && planned->resizing;
    damage.add(piece->id, engine::Digest{}.add(piece->look).add(direct).add(scaled).value(), box, std::move(opaque));
  }
}

}  // namespace platform
