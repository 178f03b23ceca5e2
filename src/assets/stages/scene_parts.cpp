/*
 * Supplies the pieces that stage scenes share: a base sprite filled with ordered layers, a holder
 * for the target, and path and glow helpers. The first layer passed in ends up furthest back.
 */
#include "assets/stages/scene_parts.h"

#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"

namespace assets::stages {
namespace {

// Continues from the path's current point, so the caller must already have moved to the first of
// pts. Fewer than two points add nothing.
void addSmooth(engine::Path& p, const std::vector<engine::Vec2>& pts) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const engine::Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    const engine::Vec2 p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    p.cubicTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6,
              p2.x, p2.y);
  }
}

}  // namespace

engine::NodePtr makeSceneBase(engine::Vec2 size) {
  engine::NodePtr scene = engine::makeSprite(names::kScene);
  // The clear rectangle gives the scene its full size even where no layer draws.
  scene->graphics.push_back(draw::solid(box(0, 0, size.x, size.y), palette::kClear));
  return scene;
}

engine::NodePtr makeRangeScene(engine::Vec2 size, std::initializer_list<engine::NodePtr> layers) {
  engine::NodePtr scene = makeSceneBase(size);
  for (const engine::NodePtr& layer : layers) scene->addChild(layer);
  return scene;
}

engine::NodePtr makeTargetHolder(const StageArt& stage) {
  engine::NodePtr in = engine::makeSprite(names::kSceneInner);
  in->addChild(makeMarkedTarget(targetDef(stage)));
  return in;
}

engine::Path box(double x, double y, double width, double height) {
  engine::Path p;
  p.rect(x, y, width, height);
  return p;
}

engine::Path skyline(const std::vector<engine::Vec2>& pts, double bottom) {
  engine::Path p;
  p.moveTo(pts.front().x, bottom).lineTo(pts.front().x, pts.front().y);
  addSmooth(p, pts);
  p.lineTo(pts.back().x, bottom);
  return p.close();
}

engine::Path curve(const std::vector<engine::Vec2>& pts) {
  engine::Path p;
  p.moveTo(pts.front().x, pts.front().y);
  addSmooth(p, pts);
  return p;
}

void addGlow(std::vector<engine::DrawItem>& items, double cx, double cy, double rx, double ry, engine::Color color,
             int layers) {
  // Stacks shrinking ellipses, each with an equal share of the alpha, so the glow thickens
  // inwards. With alpha 0.6 and 3 layers the scales are 1, 0.67 and 0.33 at 0.2 each, which blend
  // to about 0.49 in the centre.
  for (int i = 0; i < layers; ++i) {
    const double k = 1.0 - i / static_cast<double>(layers);
    engine::Path p;
    p.ellipse(cx, cy, rx * k, ry * k);
    items.push_back(draw::solid(std::move(p), color.withAlpha(color.a / layers)));
  }
}

}  // namespace assets::stages
