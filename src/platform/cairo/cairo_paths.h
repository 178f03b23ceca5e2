#pragma once
// Engine paths and maps handed to cairo, alike for what a canvas draws and for the clip masks
// its layers are composited through.

#include <cairo.h>

#include "engine/geometry.h"
#include "engine/path.h"

namespace platform {

inline cairo_matrix_t toCairo(const engine::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// Appends the path to cr's current path, in cr's user space.
void appendPath(cairo_t* cr, const engine::Path& path);
// The same for a path of a clip drawn under `toScreen`: under the non-zero rule overlapping
// subpaths of opposite direction cancel out, so every path of a clip runs the same way round
// and the clip is their union.
void appendClipPath(cairo_t* cr, const engine::Path& path, const engine::Affine& toScreen);

}  // namespace platform
