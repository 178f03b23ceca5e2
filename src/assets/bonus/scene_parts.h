#pragma once
// What the bonus scenes are built from, and the four scenes, one file each.

#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets::bonus {

// The rectangle between two corners.
engine::Path box(double x0, double y0, double x1, double y1);
// A gentle skyline through the points, closed down to `bottom`.
engine::Path hills(const std::vector<engine::Vec2>& pts, double bottom);
void addCloud(std::vector<engine::DrawItem>& items, double cx, double cy, double s, engine::Color c);
// "mc_scene" of a stage (1 to 4): clear over its resting size, standing where its aim start puts it.
engine::NodePtr sceneBase(int stage);
// The far field and near grass of the farm scenes, from the horizon down to the scene's foot.
std::vector<engine::DrawItem> farmGround(double width, double horizon, double bottom);
// The same field and grass on past the scene's sides, for wide windows.
std::vector<engine::DrawItem> farmGroundBleed(double width, double horizon, double bottom);

// Stage 1: cans along a board fence, more on two shelf posts, bottles on a barrel and crates.
engine::NodePtr makeFenceScene();
// Stage 2: bottles tossed up from behind a dry-stone wall at the foot of the field.
engine::NodePtr makeTossScene();
// Stage 3: six bottles on two garden tables, an enamel plate standing behind each.
engine::NodePtr makeTableScene();
// Stage 4: cans and bottles on rocks, posts and a stump across the valley, far and small.
engine::NodePtr makeValleyScene();

}  // namespace assets::bonus
