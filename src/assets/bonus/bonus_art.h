#pragma once
// Drawing helpers shared by the bonus range's screens: shading, cylinders, wood and stone.

#include <vector>

#include "engine/color.h"
#include "engine/node.h"
#include "engine/path.h"

namespace assets::art {

// The colour with its red, green and blue scaled by k (below 1 darker, above 1 lighter).
engine::Color shade(engine::Color c, double k);
// An ellipse as one closed subpath.
engine::Path ellipse(double cx, double cy, double rx, double ry);
// A fill running from `left` at x0 to `right` at x1.
engine::DrawItem horizontalGradient(engine::Path path, double x0, double x1, engine::Color left, engine::Color right);
// A box shaded as a lit cylinder: dark edges, the light a little left of the middle.
void addCylinder(std::vector<engine::DrawItem>& items, double x0, double x1, double y0, double y1, engine::Color dark,
                 engine::Color light);
// A weathered plank from (x0, y0) to (x1, y1) (its box), with grain and nail heads.
void addPlank(std::vector<engine::DrawItem>& items, double x0, double y0, double x1, double y1, int seed);
// A round bale of hay standing on y.
void addHayBale(std::vector<engine::DrawItem>& items, double cx, double bottom, double radius);
// A wooden barrel standing on y; its lid is at bottom - height.
void addBarrel(std::vector<engine::DrawItem>& items, double cx, double bottom, double width, double height);
// A slatted crate standing on y.
void addCrate(std::vector<engine::DrawItem>& items, double cx, double bottom, double size);
// A field rock: a rounded lump standing on y.
void addRock(std::vector<engine::DrawItem>& items, double cx, double bottom, double width, double height);
// A tuft of grass at its foot.
void addTuft(std::vector<engine::DrawItem>& items, double cx, double bottom, double size, engine::Color color);

}  // namespace assets::art
