#pragma once
// A frame's damage, worked out beside its plan: what each screen object can change, counting
// how the plan has it drawn, and which pixels its kept bitmap hides under it.

#include "engine/geometry.h"
#include "engine/render.h"
#include "platform/cairo/frame_damage.h"
#include "platform/cairo/layer_cache.h"
#include "platform/layers/frame_plan.h"

namespace platform {

// Adds the surveyed screen objects to the damage, topmost first, as the plan has them drawn
// through `base` (the logical screen to frame pixels) with the cache's bitmaps, which must
// already follow the plan; notes in each layer what the ones above it hide of it.
void addPlannedFrame(FrameDamage& damage, const engine::TreeSurvey& survey, const FramePlan& plan, LayerCache& layers,
                     const engine::Affine& base);

}  // namespace platform
