/*
 * Builds the things shot at in the bonus range and works out how they look on a given frame. The
 * item helpers return shape lists, painted in order, with the base at y 0 and up as negative y;
 * `sprite` wraps such a list in a named node. A clip stays where its definition puts it, while its
 * pose callback finds the children by name and moves them. Poses depend on the frame number alone,
 * so going back to frame 1 makes a spent target whole again.
 */
#include "assets/bonus/bonus_targets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;
using engine::Vec2;

constexpr int kShardCount = 9;

// At scale 1 the walls run from y -65 to -5, and the end ellipses, 5 tall either way, carry the
// outline to exactly -70 and 0. The lid is painted after the highlight, whose top it overlaps.
std::vector<DrawItem> canItems(double s, Color band) {
  const double w = 46 * s, h = 70 * s, rim = 5 * s;
  std::vector<DrawItem> items;
  art::addCylinder(items, -w / 2, w / 2, -h + rim, -rim, palette::kTinDark, palette::kTinLight);
  items.push_back(draw::solid(art::ellipse(0, -rim, w / 2, rim), palette::kTinDark));
  art::addCylinder(items, -w / 2, w / 2, -h * 0.8, -h * 0.26, art::shade(band, 0.6), band);
  items.push_back(draw::solid(draw::star(-w * 0.02, -h * 0.53, h * 0.13, h * 0.055), palette::kWhite.withAlpha(0.9)));
  items.push_back(
      draw::solid(draw::roundRect(-w * 0.24, -h * 0.5, w * 0.1, h * 0.78, w * 0.05), palette::kWhite.withAlpha(0.35)));
  items.push_back(draw::solid(art::ellipse(0, -h + rim, w / 2, rim), palette::kTinDark));
  items.push_back(draw::solid(art::ellipse(0, -h + rim, w / 2 - 2.5 * s, rim - 1.5 * s), palette::kTinLight));
  items.push_back(draw::solid(art::ellipse(w * 0.12, -h + rim, w * 0.13, rim * 0.45), palette::kTinDark));
  return items;
}

// Runs along the base, up the right side and down the left as its mirror image. The last curve
// ends on the starting point, so closing the path adds no edge.
Path bottlePath(double s) {
  const double w = 36 * s, h = 120 * s, neck = w * 0.34, shoulder = h * 0.52, neckBase = h * 0.72;
  Path p;
  p.moveTo(-w / 2 + 3 * s, 0).lineTo(w / 2 - 3 * s, 0);
  p.cubicTo(w / 2, 0, w / 2, -2 * s, w / 2, -6 * s).lineTo(w / 2, -shoulder);
  p.cubicTo(w / 2, -shoulder - h * 0.12, neck / 2, -neckBase + h * 0.06, neck / 2, -neckBase);
  p.lineTo(neck / 2, -h).lineTo(-neck / 2, -h).lineTo(-neck / 2, -neckBase);
  p.cubicTo(-neck / 2, -neckBase + h * 0.06, -w / 2, -shoulder - h * 0.12, -w / 2, -shoulder);
  p.lineTo(-w / 2, -6 * s).cubicTo(-w / 2, -2 * s, -w / 2, 0, -w / 2 + 3 * s, 0);
  return p.close();
}

std::vector<DrawItem> bottleItems(double s, const GlassColours& c) {
  const double w = 36 * s, h = 120 * s;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(bottlePath(s), art::shade(c.glass, 0.7)));
  items.push_back(art::horizontalGradient(bottlePath(s), -w / 2, w / 2, art::shade(c.glass, 0.75), c.glass));
  items.push_back(draw::solid(draw::roundRect(0, -h * 0.3, w, h * 0.26, 2 * s), palette::kLabelCream));
  items.push_back(draw::solid(draw::roundRect(0, -h * 0.3, w, h * 0.06, 1 * s), palette::kCloth));
  items.push_back(draw::solid(draw::roundRect(0, -h + 3 * s, w * 0.44, 6 * s, 2 * s), art::shade(c.glass, 0.55)));
  items.push_back(
      draw::solid(draw::roundRect(-w * 0.24, -h * 0.3, w * 0.1, h * 0.38, w * 0.05), c.light.withAlpha(0.55)));
  items.push_back(
      draw::solid(draw::roundRect(-w * 0.06, -h * 0.84, w * 0.07, h * 0.18, w * 0.03), c.light.withAlpha(0.5)));
  return items;
}

engine::NodePtr sprite(const std::string& name, std::vector<DrawItem> items) {
  engine::NodePtr node = engine::makeSprite(name);
  node->addChild(draw::shape("art", std::move(items)));
  return node;
}

// Sets the four values together, so nothing is left over from the frame before: a call without
// rotation and alpha makes the node upright and opaque again.
void place(engine::Node& node, Vec2 at, double rotation = 0, double alpha = 1) {
  node.x = at.x;
  node.y = at.y;
  node.rotation = rotation;
  node.alpha = alpha;
}

// Where each shard starts on the bottle and how it flies, per frame.
struct Shard {
  Vec2 from, speed;
  double spin;
};

std::array<Shard, kShardCount> shardFlights(double s) {
  std::array<Shard, kShardCount> shards{};
  for (int i = 0; i < kShardCount; ++i) {
    // Shard 4 shows the sums at scale 1: its angle is 0, so it starts at (0, -30), and with a
    // burst of 12 it leaves at (0, -16). The absolute cosine sends shards upward at first, even
    // those from the ring's other half.
    const double a = (i * 40.0 - 160.0) * engine::kPi / 180.0;
    const double burst = (9 + (i % 3) * 3) * s;
    Shard& shard = shards[static_cast<std::size_t>(i)];
    shard.from = {std::sin(a) * 10 * s, -60 * s + std::cos(a) * 30 * s};
    shard.speed = {std::sin(a) * burst, -std::abs(std::cos(a)) * burst - 4 * s};
    shard.spin = (i % 2 == 0 ? 1 : -1) * (18 + i * 4);
  }
  return shards;
}

engine::NodePtr makeShards(double s, const GlassColours& c) {
  engine::NodePtr group = engine::makeSprite("shards");
  for (int i = 0; i < kShardCount; ++i) {
    const double k = (6 + (i % 4) * 3) * s;
    std::vector<DrawItem> items;
    const Color tone = i % 3 == 0 ? c.light : (i % 3 == 1 ? c.glass : palette::kLabelCream);
    items.push_back(draw::solid(draw::polygon({{-k, -k * 0.4}, {k * 0.7, -k}, {k, k * 0.6}, {-k * 0.3, k}}), tone));
    group->addChild(sprite("shard" + std::to_string(i), std::move(items)));
  }
  return group;
}

void poseShards(engine::Node& shards, const std::array<Shard, kShardCount>& flights, double s, int tick) {
  constexpr double kGravity = 1.6;
  // Full up to tick 10, then a seventh less per tick. Tick 16, the last one flown, still shows a
  // seventh; the parked frame after it hides the group.
  const double fade = std::clamp(1.0 - (tick - 10) / 7.0, 0.0, 1.0);
  for (int i = 0; i < kShardCount; ++i) {
    engine::Node* shard = shards.child("shard" + std::to_string(i));
    if (!shard) continue;
    const Shard& f = flights[static_cast<std::size_t>(i)];
    const double t = tick;
    // The fall grows with the square of the tick and is scaled like the speeds. Shard 4 at scale 1
    // rises from y -30 to -70 at tick 5 and is back at -30 on tick 10.
    place(*shard, {f.from.x + f.speed.x * t, f.from.y + f.speed.y * t + kGravity * s * t * t}, f.spin * t, fade);
  }
}

}  // namespace

engine::ClipPtr makeCan(const CanDef& def) {
  engine::ClipPtr can = engine::makeClip(def.name, frames::kCan);
  can->x = def.x;
  can->y = def.y;
  can->addChild(sprite("body", canItems(def.scale, def.band)));
  // `park` is given in the container's space, but the body moves inside the clip, so the clip's
  // own position comes off first.
  const Vec2 park = {def.park.x - def.x, def.park.y - def.y};
  const double drop = def.drop, lean = def.lean, s = def.scale;
  can->setPose([park, drop, lean, s](engine::Clip& clip, int frame) {
    engine::Node* body = clip.child("body");
    if (!body) return;
    if (frame == 1) return place(*body, {0, 0});
    if (frame == frames::kCan) return place(*body, park, 0, 0);
    // Knocked back off its perch, it tumbles and drops out of sight behind it.
    const double t = (frame - 2) / 20.0;
    // A small hop over the first third tips the can off its perch. On frame 12, at scale 1 with a
    // drop of 380, the hop is over and the body is 46 to the side, 95 down and turned 215 degrees.
    // Alpha holds at 1 up to frame 17 and reaches 0 on frame 22.
    const double tip = std::min(1.0, t * 3);
    place(*body, {lean * (26 * s * tip + 40 * s * t), -18 * s * std::sin(tip * engine::kPi) + drop * t * t},
          lean * (95 * tip + 240 * t), std::clamp((1.0 - t) * 4, 0.0, 1.0));
  });
  return can;
}

engine::ClipPtr makeBottle(const BottleDef& def) {
  engine::ClipPtr bottle = engine::makeClip(def.name, frames::kBottle);
  bottle->x = def.x;
  bottle->y = def.y;
  bottle->addChild(sprite("glass", bottleItems(def.scale, def.colours)));
  bottle->addChild(makeShards(def.scale, def.colours));
  const Vec2 park = {def.park.x - def.x, def.park.y - def.y};
  const double s = def.scale;
  const auto flights = shardFlights(s);
  bottle->setPose([park, s, flights](engine::Clip& clip, int frame) {
    engine::Node* whole = clip.child("glass");
    engine::Node* shards = clip.child("shards");
    if (!whole || !shards) return;
    // The whole bottle leaves for the park on frame 2, just as the shards appear, so the two are
    // never shown together.
    const bool burst = frame > 1 && frame < frames::kBottle;
    place(*whole, frame == 1 ? Vec2{0, 0} : park, 0, frame == 1 ? 1 : 0);
    // Parked shards gather at the park itself, so none strays out of the scene.
    place(*shards, burst ? Vec2{0, 0} : park, 0, burst ? 1 : 0);
    // Outside the burst, tick 0 puts the shards back on their starting ring at full alpha; the
    // group's own alpha hides them.
    poseShards(*shards, flights, s, burst ? frame - 2 : 0);
  });
  return bottle;
}

engine::ClipPtr makeTossedBottle(const TossDef& def) {
  engine::ClipPtr bottle = engine::makeClip(def.name, frames::kToss);
  bottle->x = def.rest.x;
  bottle->y = def.rest.y;
  engine::NodePtr body = sprite("glass", bottleItems(def.scale, glass::kGreen));
  // Spun about its middle, not its base.
  body->children().front()->y = 60 * def.scale;
  bottle->addChild(std::move(body));
  const auto fromRest = [&def](Vec2 p) { return Vec2{p.x - def.rest.x, p.y - def.rest.y}; };
  const Vec2 from = fromRest(def.from), top = fromRest(def.top), to = fromRest(def.to);
  bottle->setPose([from, top, to](engine::Clip& clip, int frame) {
    engine::Node* glassNode = clip.child("glass");
    if (!glassNode) return;
    constexpr int kFirst = 2, kLast = frames::kTossLanded - 1;
    if (frame < kFirst || frame > kLast) return place(*glassNode, {0, 0});
    // The flight lasts a third of a second, so it hangs near its top, where the crosshair
    // waits for it: the arc's parameter runs slowest in its middle.
    const double s = 2.0 * (frame - kFirst) / (kLast - kFirst) - 1;
    // Squaring `s` with its sign kept flattens the middle. Frame 2 gives 0, frame 6 gives 0.375
    // and frame 10 gives 0.5, so four frames cover 0.375 at first and just 0.125 near the top.
    const double u = 0.5 + 0.5 * s * std::abs(s);
    // A chord from `from` to `to`, bowed through `top` at its middle.
    const double bow = 4 * u * (1 - u);
    // At u 0.5 `bow` is 1, and the added term cancels the chord's midpoint and leaves exactly
    // `top`. At both ends it is 0, so the path meets `from` and `to`.
    const double x = from.x + (to.x - from.x) * u + (top.x - (from.x + to.x) / 2) * bow;
    const double y = from.y + (to.y - from.y) * u + (top.y - (from.y + to.y) / 2) * bow;
    place(*glassNode, {x, y}, 540 * u);
  });
  return bottle;
}

engine::NodePtr makeStandingBottle(const std::string& name, double scale, const GlassColours& colours) {
  return sprite(name, bottleItems(scale, colours));
}

engine::NodePtr makePlate(const std::string& name, double radius) {
  const double r = radius;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::circle(0, r * 0.06, r), palette::kShadow));
  items.push_back(draw::solid(draw::circle(0, 0, r), palette::kPlateRim));
  items.push_back(draw::solid(draw::circle(0, 0, r * 0.9), palette::kPlateShade));
  items.push_back(draw::solid(draw::circle(0, -r * 0.03, r * 0.86), palette::kPlate));
  items.push_back(draw::band(draw::ring(0, 0, r * 0.6, r * 0.55), palette::kPlateShade));
  items.push_back(draw::band(draw::ring(0, 0, r * 0.24, r * 0.18), palette::kPlateRim.withAlpha(0.7)));
  items.push_back(draw::solid(draw::circle(r * 0.62, -r * 0.58, r * 0.07), palette::kNavyDeep.withAlpha(0.5)));
  return sprite(name, std::move(items));
}

}  // namespace assets
