/*
 * Draws a target as a stack of named shapes, with every measure a share of the ring radius so that
 * it scales as a whole. makeMarkedTarget lays the card first, then four scoring rings, their
 * lines, the gold mark, and last two fully clear regions over the face and the mark. The placing
 * helpers goldMarkOffset and goldMarkRadius feed both the drawn mark and its clear region, which
 * keeps the two aligned. When only the gold counts, one fade value pales the rings and their lines
 * while the mark grows.
 */
#include "assets/kit/marked_target.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/kit/draw.h"
#include "assets/object_names.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;

constexpr double kCardShare = 1.6;
// The mark sits on the diagonal, far enough out that even the large mark and its halo keep
// clear of the outer ring and inside the card.
constexpr double kMarkShare = 1.18;
constexpr double kMarkSmall = 0.2;
// The halo reaches 1.3 times this, or 0.39 of the radius. The mark's centre is about 1.67 from the
// bull, so the halo comes no nearer than 1.28, clear of the outer line at 1.12; along each axis it
// ends at 1.57, inside the card's 1.6. Raising any of these shares means checking both gaps again.
constexpr double kMarkLarge = 0.3;
// How far faint rings lean toward the card colour.
constexpr double kMuted = 0.68;

// Blends alpha along with the colour channels; t = 0 gives a unchanged and t = 1 gives b.
Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::NodePtr makeCard(const MarkedTargetDef& def) {
  const double h = targetCardHalf(def.radius);
  const double r = def.radius;
  const double corner = r * 0.08;
  std::vector<DrawItem> items;
  draw::addShadow(items, draw::roundRect(0, 0, h * 2, h * 2, corner), std::max(2.0, r * 0.07));
  items.push_back(draw::solid(draw::roundRect(0, 0, h * 2, h * 2, corner), def.look.cardEdge));
  // The face is a little smaller than the edge and sits higher, so the edge shows thicker below.
  // At radius 130 that is 3.25 at the top, 4.55 at the sides and 8.45 at the bottom.
  items.push_back(
      draw::solid(draw::roundRect(0, -r * 0.02, h * 2 - r * 0.07, h * 2 - r * 0.09, corner * 0.8), def.look.card));
  // Corner ticks, the printed crop marks of a paper target.
  const Color tick = def.look.cardEdge;
  const double t = h - r * 0.12, len = r * 0.14, w = std::max(0.8, r * 0.02);
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) {
      // y grows downwards, so this is the top right, where goldMarkOffset points; the other three
      // corners get two strokes each.
      if (sx > 0 && sy < 0) continue;  // the gold mark's corner
      items.push_back(draw::line(sx * t, sy * t, sx * (t - len), sy * t, tick, w));
      items.push_back(draw::line(sx * t, sy * t, sx * t, sy * (t - len), tick, w));
    }
  }
  return draw::shape("card", std::move(items));
}

engine::NodePtr makeRingLines(const MarkedTargetDef& def, double fade) {
  const double r = def.radius;
  // The lines fade less than the rings: alpha goes from 0.8 to about 0.47 when the gold alone
  // counts.
  const Color ink = def.look.line.withAlpha(0.8 * (1 - fade * 0.6));
  const double w = std::max(0.6, r * 0.014);
  std::vector<DrawItem> items;
  items.push_back(draw::outline(draw::circle(0, 0, r * 1.12), def.look.cardEdge, w * 1.4));
  // These are the borders between the rings in makeMarkedTarget and must change along with them.
  for (double k : {0.75, 0.5, 0.25}) items.push_back(draw::outline(draw::circle(0, 0, r * k), ink, w));
  const double c = r * 0.06;
  items.push_back(draw::line(-c, 0, c, 0, ink, w));
  items.push_back(draw::line(0, -c, 0, c, ink, w));
  return draw::shape("lines", std::move(items));
}

void addGoldMark(engine::Node& target, const MarkedTargetDef& def) {
  const engine::Vec2 c = goldMarkOffset(def);
  const double g = goldMarkRadius(def);
  std::vector<DrawItem> backing;
  // The halo and its four diagonal ticks lie wholly outside the mark's radius, so they do not
  // enlarge the region that stands for it.
  if (def.goldOnly) {
    backing.push_back(draw::band(draw::ring(c.x, c.y, g * 1.3, g * 1.16), palette::kGold.withAlpha(0.55)));
    for (int i = 0; i < 4; ++i) {
      const double a = i * engine::kPi / 2 + engine::kPi / 4;
      const double ca = std::cos(a), sa = std::sin(a);
      backing.push_back(draw::line(c.x + ca * g * 1.02, c.y + sa * g * 1.02, c.x + ca * g * 1.12, c.y + sa * g * 1.12,
                                   palette::kGoldDark, std::max(0.6, g * 0.08)));
    }
  }
  // Slightly larger than the mark and set lower, so a dark rim shows around it, heaviest
  // underneath.
  backing.push_back(draw::solid(draw::circle(c.x, c.y + g * 0.06, g * 1.08), palette::kGoldDark));
  target.addChild(draw::shape("mark", std::move(backing)));
  // The ring stops at half the radius, where the centre disc begins, so the two do not overlap.
  target.addChild(draw::shape(names::kGoldRing9, {draw::band(draw::ring(c.x, c.y, g, g * 0.5), palette::kGold)}));
  target.addChild(draw::shape(names::kGoldRing10, {draw::solid(draw::circle(c.x, c.y, g * 0.5), palette::kGoldLight)}));
  const double w = std::max(0.5, g * 0.06);
  target.addChild(
      draw::shape("markLines", {draw::outline(draw::circle(c.x, c.y, g * 0.5), palette::kGoldDark, w),
                                draw::line(c.x - g * 0.2, c.y, c.x + g * 0.2, c.y, palette::kGoldDark, w),
                                draw::line(c.x, c.y - g * 0.2, c.x, c.y + g * 0.2, palette::kGoldDark, w)}));
}

}  // namespace

double targetCardHalf(double radius) { return radius * kCardShare; }

engine::Vec2 goldMarkOffset(const MarkedTargetDef& def) { return {def.radius * kMarkShare, -def.radius * kMarkShare}; }

// At radius 130 the mark is 26, or 39 when it alone scores.
double goldMarkRadius(const MarkedTargetDef& def) { return def.radius * (def.goldOnly ? kMarkLarge : kMarkSmall); }

engine::NodePtr makeMarkedTarget(const MarkedTargetDef& def) {
  const double r = def.radius;
  const TargetLook& look = def.look;
  const double fade = def.goldOnly ? kMuted : 0;
  // Fading goes toward the card's own colour, not toward transparency, so a ring that already has
  // the card's colour does not change.
  const auto tone = [&](Color c) { return mix(c, look.card, fade); };

  engine::NodePtr target = engine::makeSprite(def.name);
  target->x = def.x;
  target->y = def.y;
  target->addChild(makeCard(def));
  // The rings share their borders in steps of a quarter radius: at 130 they end at 130, 97.5, 65
  // and 32.5.
  target->addChild(draw::shape(names::kRing7, {draw::band(draw::ring(0, 0, r, r * 0.75), tone(look.ring7))}));
  target->addChild(draw::shape(names::kRing8, {draw::band(draw::ring(0, 0, r * 0.75, r * 0.5), tone(look.ring8))}));
  target->addChild(draw::shape(names::kRing9, {draw::band(draw::ring(0, 0, r * 0.5, r * 0.25), tone(look.ring9))}));
  target->addChild(draw::shape(names::kRing10, {draw::solid(draw::circle(0, 0, r * 0.25), tone(look.bull))}));
  target->addChild(makeRingLines(def, fade));
  addGoldMark(*target, def);
  // Invisible but still a shape with an outline. It ends at the scoring edge and leaves out the
  // outer line at 1.12.
  target->addChild(draw::shape(names::kTargetFace, {draw::solid(draw::circle(0, 0, r), palette::kClear)}));
  const engine::Vec2 m = goldMarkOffset(def);
  const double mark = goldMarkRadius(def);
  target->addChild(draw::shape(names::kTargetMark, {draw::solid(draw::circle(m.x, m.y, mark), palette::kClear)}));
  return target;
}

}  // namespace assets
