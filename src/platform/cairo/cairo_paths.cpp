/*
 * Replays an engine path's commands as cairo calls, in their own order for drawing and reversed
 * where needed for clips.
 */
#include "platform/cairo/cairo_paths.h"

#include <vector>

#include "engine/path_direction.h"

namespace platform {
namespace {

// A segment with no subpath before it starts at the origin, as the engine's flattening has it.
void startIfNeeded(cairo_t* cr) {
  if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
}

void appendCommands(cairo_t* cr, const std::vector<engine::PathCommand>& commands) {
  for (const engine::PathCommand& c : commands) {
    switch (c.kind) {
      case engine::PathCommand::MoveTo:
        cairo_move_to(cr, c.p1.x, c.p1.y);
        break;
      case engine::PathCommand::LineTo:
        startIfNeeded(cr);
        cairo_line_to(cr, c.p1.x, c.p1.y);
        break;
      case engine::PathCommand::CubicTo:
        startIfNeeded(cr);
        cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
        break;
      case engine::PathCommand::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

}  // namespace

void appendPath(cairo_t* cr, const engine::Path& path) { appendCommands(cr, path.commands()); }

void appendClipPath(cairo_t* cr, const engine::Path& path, const engine::Affine& toScreen) {
  // The product's sign gives the direction on screen, since a mirroring map turns a path round: an
  // area of 50 under a determinant of -1 gives -50, so the path is reversed. A product of zero
  // keeps its order.
  if (engine::signedArea(path) * toScreen.determinant() < 0) {
    appendCommands(cr, engine::reversedCommands(path));
  } else {
    appendPath(cr, path);
  }
}

}  // namespace platform
