#pragma once
// Pieces every range scene is built from: the clear base that fixes the scene's size, the
// target holder, and a few shapes the landscapes share.

#include <initializer_list>
#include <vector>

#include "assets/stages/stage_art.h"
#include "engine/node.h"

namespace assets::stages {

// makeSceneBase of the size holding the layers in order.
engine::NodePtr makeRangeScene(engine::Vec2 size, std::initializer_list<engine::NodePtr> layers);
// "mc_scene" whose own clear rectangle covers exactly (0, 0) to the size: the scene then takes
// the point test everywhere on it and its bounds are its resting size.
engine::NodePtr makeSceneBase(engine::Vec2 size);
// "mc_in" holding the stage's target "t1".
engine::NodePtr makeTargetHolder(const StageArt& stage);
// A rectangle from its top left corner.
engine::Path box(double x, double y, double width, double height);
// A smooth line through the points (Catmull-Rom), closed straight down to `bottom`.
engine::Path skyline(const std::vector<engine::Vec2>& points, double bottom);
// The same smooth line, left open (for strokes: rivers, paths, cables).
engine::Path curve(const std::vector<engine::Vec2>& points);
// A soft glow: concentric ellipses, each fainter outward.
void addGlow(std::vector<engine::DrawItem>& items, double cx, double cy, double rx, double ry, engine::Color color,
             int layers = 32);

}  // namespace assets::stages
