#pragma once
// Artwork around the logical screen, for windows wider or taller than it: drawn into the
// margins they show, yet no part of the bounds or the hit tests of the object it belongs to (engine bleed),
// so every object answers as it does on the screen alone.

#include <string>
#include <vector>

#include "engine/letterbox.h"
#include "engine/node.h"

namespace assets::bleed {

// How far bleed reaches past an edge: the widest margin a window shows, with room for the
// antialiased edge and for a scene kicked past its aim bounds by the recoil.
inline constexpr double kReach = engine::kSideMargin + 40;
// How far bleed reaches above and below the screen: the tallest window's margin, with room for
// a scene kicked up past its aim bounds by the recoil.
inline constexpr double kTopReach = engine::kTopMargin + 140;
// Bleed reaches this far over the edge of the art it continues and is drawn after it, so that
// the art's antialiased edge is covered and no seam shows where the two meet.
inline constexpr double kTuck = 2;

// A bleed shape holding the items; it takes no input.
engine::NodePtr shape(std::string name, std::vector<engine::DrawItem> items);
// The two strips beside [left, right] over the rows top..bottom, each `reach` wide and reaching
// `tuck` into the span (none for translucent art, which would show the overlap).
engine::Path sides(double left, double right, double top, double bottom, double reach = kReach, double tuck = kTuck);
void addSides(engine::Path& path, double left, double right, double top, double bottom, double reach = kReach,
              double tuck = kTuck);
// All that a window may show around the screen's [left, right] x [top, bottom], itself included.
engine::Path around(double left, double right, double top, double bottom);
// The strips above `top` and below `bottom`, across [left, right] and the side reach beyond it.
engine::Path above(double left, double right, double top, double tuck = kTuck);
engine::Path below(double left, double right, double bottom, double tuck = kTuck);
// A run of art that repeats every `step` along x from `first` over [left, right], continued
// past both ends: the positions it adds up to `reach` beyond them.
std::vector<double> beyond(double first, double step, double left, double right, double reach = kReach);

}  // namespace assets::bleed
