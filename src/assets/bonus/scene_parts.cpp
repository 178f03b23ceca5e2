/*
 * Supplies the shared pieces of the bonus scenes: basic outlines, the empty scene node and the
 * farm's ground. The ground comes as a pair, one list for inside the scene and one for its
 * margins, built from the same formulas so that they meet at the edge.
 */
#include "assets/bonus/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/bonus/bonus_scene_sizes.h"
#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"

namespace assets::bonus {

using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

Path box(double x0, double y0, double x1, double y1) {
  Path p;
  p.rect(x0, y0, x1 - x0, y1 - y0);
  return p;
}

// Needs at least one point, with x rising from left to right. Both control points sit midway in x
// at their own end's height, so the line leaves each point level: from (0, 430) to (350, 380) it
// passes (175, 405).
Path hills(const std::vector<Vec2>& pts, double bottom) {
  Path p;
  p.moveTo(pts.front().x, bottom).lineTo(pts.front().x, pts.front().y);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[i + 1];
    const double mx = (a.x + b.x) / 2;
    p.cubicTo(mx, a.y, mx, b.y, b.x, b.y);
  }
  p.lineTo(pts.back().x, bottom);
  return p.close();
}

void addCloud(std::vector<DrawItem>& items, double cx, double cy, double s, Color c) {
  Path p;
  p.roundedRect(cx - 100 * s, cy - 22 * s, 200 * s, 44 * s, 22 * s);
  p.circle(cx - 40 * s, cy - 22 * s, 38 * s);
  p.circle(cx + 18 * s, cy - 38 * s, 48 * s);
  items.push_back(draw::solid(std::move(p), c));
}

// `stage` must be 1 to 4, as it indexes both tables. Placing the scene at minus the aim point
// brings that point to the parent's origin.
engine::NodePtr sceneBase(int stage) {
  const Vec2 size = bonus::kSceneSize[stage - 1];
  const Vec2 aim = bonus::kAimStart[stage - 1];
  engine::NodePtr scene = engine::makeSprite(names::kScene);
  scene->graphics.push_back(draw::solid(box(0, 0, size.x, size.y), palette::kClear));
  scene->x = -aim.x;
  scene->y = -aim.y;
  return scene;
}

std::vector<DrawItem> farmGround(double width, double horizon, double bottom) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 6; ++i) {
    const double y0 = horizon + i * 34, y1 = y0 + 34;
    items.push_back(draw::solid(box(0, y0, width, y1), i % 2 == 0 ? palette::kFarmField : palette::kFarmFieldDark));
  }
  // The six strips of 34 end at 204 below the horizon, exactly where the grass begins.
  items.push_back(draw::gradient(box(0, horizon + 204, width, bottom), palette::kMeadow, palette::kMeadowDark));
  Path trees;
  // Every blob and tuft stays inside the scene: its bounds are what the pulse scales.
  for (double x = 40; x < width - 40; x += 70)
    trees.circle(x, horizon - 6 + 8 * std::sin(x * 0.02), 30 + 8 * std::sin(x * 0.05));
  items.push_back(draw::solid(std::move(trees), palette::kTreelineDark));
  // Sine and remainder stand in for chance, so the tufts look scattered yet come out the same on
  // each build.
  for (double x = 60; x < width; x += 140) {
    art::addTuft(items, std::clamp(x + 40 * std::sin(x), 20.0, width - 20), horizon + 320 + std::fmod(x * 7.3, 520), 16,
                 palette::kMeadowDark);
  }
  return items;
}

std::vector<DrawItem> farmGroundBleed(double width, double horizon, double bottom) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 6; ++i) {
    const double y0 = horizon + i * 34;
    items.push_back(
        draw::solid(bleed::sides(0, width, y0, y0 + 34), i % 2 == 0 ? palette::kFarmField : palette::kFarmFieldDark));
  }
  items.push_back(
      draw::gradient(bleed::sides(0, width, horizon + 204, bottom), palette::kMeadow, palette::kMeadowDark));
  items.push_back(draw::solid(bleed::below(0, width, bottom), palette::kMeadowDark));
  Path trees;
  // Continues the treeline's 70-unit spacing from 40, and the same sines of x give the size and
  // height, so the crowns follow on without a break.
  for (double x : bleed::beyond(40, 70, 0, width))
    trees.circle(x, horizon - 6 + 8 * std::sin(x * 0.02), 30 + 8 * std::sin(x * 0.05));
  items.push_back(draw::solid(std::move(trees), palette::kTreelineDark));
  return items;
}

}  // namespace assets::bonus
