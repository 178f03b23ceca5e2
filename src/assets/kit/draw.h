#pragma once
// Small geometry helpers the kit and the screens build their shapes from.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/node.h"

namespace assets::draw {

// A rounded rectangle centred on (cx, cy).
engine::Path roundRect(double cx, double cy, double width, double height, double radius);
// A rectangle centred on (cx, cy) whose top corners alone are rounded.
engine::Path topRoundRect(double cx, double cy, double width, double height, double radius);
// A circle as one closed subpath.
engine::Path circle(double cx, double cy, double radius);
// Two circles for an even-odd fill: the band between them.
engine::Path ring(double cx, double cy, double outer, double inner);
// A five-pointed star, point up.
engine::Path star(double cx, double cy, double outer, double inner);
// A closed polygon through the points.
engine::Path polygon(std::initializer_list<engine::Vec2> points);
// The same path moved by (dx, dy).
engine::Path moved(const engine::Path& path, double dx, double dy);

// A plain fill under the non-zero rule.
engine::DrawItem solid(engine::Path path, engine::Color color);
// A fill under the even-odd rule, so inner subpaths cut holes (rings, frames).
engine::DrawItem band(engine::Path path, engine::Color color);
// A fill running from `top` at the path's top edge to `bottom` at its bottom edge.
engine::DrawItem gradient(engine::Path path, engine::Color top, engine::Color bottom);
// The same gradient running from y0 to y1 whatever the path's extent; past them it keeps their
// colours, so a shape beyond the art it continues matches it where the two meet.
engine::DrawItem gradient(engine::Path path, double y0, double y1, engine::Color top, engine::Color bottom);
// A straight stroke with round ends.
engine::DrawItem line(double x1, double y1, double x2, double y2, engine::Color color, double width);
// The path's edge stroked, nothing filled.
engine::DrawItem outline(engine::Path path, engine::Color color, double width);

// A soft shadow under a shape: two darker copies, one offset by `depth` and one half as far.
void addShadow(std::vector<engine::DrawItem>& items, const engine::Path& path, double depth, double strength = 1.0);

// Makes the node and everything under it take no input of their own (a container above that
// takes its subtree's hits still counts their geometry).
void takeNoInput(engine::Node& subtree);

// A shape node (no input of its own) holding the items.
engine::NodePtr shape(std::string name, std::vector<engine::DrawItem> items);
// A sprite whose own geometry is one fully transparent shape: it counts for hit tests and
// bounds but shows nothing.
engine::NodePtr clearArea(std::string name, engine::Path path);
// A sprite standing at `at` that takes no input, neither itself nor anything added under it:
// artwork over or under what the player touches.
engine::NodePtr untouchable(std::string name, engine::Vec2 at = {});
// An untouchable sprite holding the layers in order, bottom first: a backdrop.
engine::NodePtr backdrop(std::string name, std::initializer_list<engine::NodePtr> layers);
// The same as a clip of `frames` frames.
engine::ClipPtr untouchableClip(std::string name, int frames, engine::Vec2 at = {});
// A clip that plays two frames for ever, so that a pose set on it runs in every tick: artwork
// that follows what the game does without a handler of its own.
engine::ClipPtr everyTick(std::string name);

}  // namespace assets::draw
