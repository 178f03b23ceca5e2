/*
 * Turns geometry into paths, paths into filled or stroked draw items, and items into scene nodes.
 * Data runs one way: a path goes into a fill or stroke helper, the items gather in a vector in
 * paint order, and a node takes them over. Paths and item lists taken by value are moved onward,
 * so a caller who needs a path twice passes a copy. Nothing here keeps state between calls.
 */
#include "assets/kit/draw.h"

#include <algorithm>
#include <cmath>

#include "assets/kit/palette.h"

namespace assets::draw {

using engine::Path;
using engine::Vec2;

Path roundRect(double cx, double cy, double width, double height, double radius) {
  Path p;
  p.roundedRect(cx - width / 2, cy - height / 2, width, height, radius);
  return p;
}

Path topRoundRect(double cx, double cy, double width, double height, double radius) {
  // Half the width limits the radius because two corners share the top edge; the full height does
  // because each side has only one.
  const double r = std::min({radius, width / 2, height});
  const double x = cx - width / 2, y = cy - height / 2;
  // How far each curve handle lies from the square corner for a cubic to follow a quarter circle
  // closely. With r = 10, k is about 4.48: the top left curve leaves (x, y + 10), is pulled
  // towards (x, y + 4.48) and (x + 4.48, y), and lands on (x + 10, y).
  const double k = r * 0.4477152502;
  Path p;
  p.moveTo(x, y + height).lineTo(x, y + r);
  p.cubicTo(x, y + k, x + k, y, x + r, y).lineTo(x + width - r, y);
  p.cubicTo(x + width - k, y, x + width, y + k, x + width, y + r).lineTo(x + width, y + height);
  return p.close();
}

Path circle(double cx, double cy, double radius) {
  Path p;
  p.circle(cx, cy, radius);
  return p;
}

Path ring(double cx, double cy, double outer, double inner) {
  Path p;
  // Fill this with band(); solid() uses the non-zero rule and would paint the middle as well.
  p.circle(cx, cy, outer).circle(cx, cy, inner);
  return p;
}

Path star(double cx, double cy, double outer, double inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart. Since y grows downwards, -90 puts point 0 at (cx, cy - outer);
    // odd points take the inner radius.
    const double a = (-90 + 36.0 * i) * engine::kPi / 180;
    const double r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Path p;
  p.polygon(pts);
  return p;
}

Path polygon(std::initializer_list<Vec2> points) {
  Path p;
  p.polygon(std::vector<Vec2>(points));
  return p;
}

Path moved(const Path& path, double dx, double dy) {
  Path out;
  for (const engine::PathCommand& c : path.commands()) {
    // Curve handles shift with their end points, which keeps the curve's shape. There is no
    // default case, so a new kind of command needs its own here or it drops out of the copy.
    switch (c.kind) {
      case engine::PathCommand::MoveTo:
        out.moveTo(c.p1.x + dx, c.p1.y + dy);
        break;
      case engine::PathCommand::LineTo:
        out.lineTo(c.p1.x + dx, c.p1.y + dy);
        break;
      case engine::PathCommand::CubicTo:
        out.cubicTo(c.p1.x + dx, c.p1.y + dy, c.p2.x + dx, c.p2.y + dy, c.p3.x + dx, c.p3.y + dy);
        break;
      case engine::PathCommand::Close:
        out.close();
        break;
    }
  }
  return out;
}

engine::DrawItem solid(Path path, engine::Color color) { return engine::filled(std::move(path), color); }

engine::DrawItem band(Path path, engine::Color color) {
  return engine::filled(std::move(path), color, engine::FillRule::EvenOdd);
}

engine::DrawItem gradient(Path path, engine::Color top, engine::Color bottom) {
  // The bounds must be read before the next line moves the path away.
  const engine::Rect box = path.bounds();
  engine::DrawItem item = engine::filled(std::move(path), bottom);
  item.fill->gradient = engine::LinearGradient{{box.x, box.y}, {box.x, box.bottom()}, top, bottom};
  return item;
}

engine::DrawItem gradient(Path path, double y0, double y1, engine::Color top, engine::Color bottom) {
  engine::DrawItem item = engine::filled(std::move(path), bottom);
  item.fill->gradient = engine::LinearGradient{{0, y0}, {0, y1}, top, bottom};
  return item;
}

engine::DrawItem line(double x1, double y1, double x2, double y2, engine::Color color, double width) {
  Path p;
  p.moveTo(x1, y1).lineTo(x2, y2);
  return engine::stroked(std::move(p), color, width);
}

engine::DrawItem outline(Path path, engine::Color color, double width) {
  return engine::stroked(std::move(path), color, width);
}

void addShadow(std::vector<engine::DrawItem>& items, const Path& path, double depth, double strength) {
  const engine::Color c = palette::kShadow;
  // Call this before pushing the body, since later items paint over earlier ones. With a depth of
  // 6 the copies lie 6 and 3 lower.
  items.push_back(solid(moved(path, 0, depth), c.withAlpha(c.a * 0.55 * strength)));
  items.push_back(solid(moved(path, 0, depth / 2), c.withAlpha(c.a * 0.6 * strength)));
}

void takeNoInput(engine::Node& subtree) {
  subtree.mouseEnabled = false;
  // This reaches only children already attached, so call it once the subtree is complete.
  for (const engine::NodePtr& c : subtree.children()) takeNoInput(*c);
}

engine::NodePtr shape(std::string name, std::vector<engine::DrawItem> items) {
  return engine::makeShape(std::move(name), std::move(items));
}

engine::NodePtr clearArea(std::string name, Path path) {
  engine::NodePtr node = engine::makeSprite(std::move(name));
  node->graphics.push_back(solid(std::move(path), palette::kClear));
  return node;
}

namespace {

// A template, so that a clip comes back as a clip pointer and not as a plain node.
template <typename NodeT>
std::shared_ptr<NodeT> standUntouchable(std::shared_ptr<NodeT> node, engine::Vec2 at) {
  node->x = at.x;
  node->y = at.y;
  node->mouseEnabled = false;
  node->mouseChildren = false;
  return node;
}

}  // namespace

engine::NodePtr untouchable(std::string name, engine::Vec2 at) {
  return standUntouchable(engine::makeSprite(std::move(name)), at);
}

engine::NodePtr backdrop(std::string name, std::initializer_list<engine::NodePtr> layers) {
  engine::NodePtr back = untouchable(std::move(name));
  for (const engine::NodePtr& layer : layers) back->addChild(layer);
  return back;
}

engine::ClipPtr untouchableClip(std::string name, int frames, engine::Vec2 at) {
  return standUntouchable(engine::makeClip(std::move(name), frames), at);
}

engine::ClipPtr everyTick(std::string name) { return engine::makeClip(std::move(name), 2); }

}  // namespace assets::draw
