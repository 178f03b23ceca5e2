/*
 * Builds a range target whose every measure is a multiple of one radius, so it scales as a whole.
 * Visible layers come first: card, coloured rings, then ink lines over the ring borders. Clear
 * shapes go on top, repeating some of the ring areas under other names, so the same spot can be
 * looked up for different purposes without changing the picture.
 */
#include "assets/kit/target.h"

#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"

namespace assets {

engine::NodePtr makeTarget(const TargetDef& def) {
  const double r = def.radius;
  engine::NodePtr target = engine::makeSprite(def.name);
  target->x = def.x;
  target->y = def.y;

  std::vector<engine::DrawItem> face;
  // For the default radius of 130 the card is 377 wide, which leaves room for the outer circle of
  // 1.3 r (338 across).
  const double card = r * 2.9;
  draw::addShadow(face, draw::roundRect(0, 0, card, card, r * 0.12), r * 0.08);
  face.push_back(draw::solid(draw::roundRect(0, 0, card, card, r * 0.12), palette::kCreamShade));
  face.push_back(
      draw::solid(draw::roundRect(0, -r * 0.03, card - r * 0.08, card - r * 0.1, r * 0.1), palette::kTargetWhite));
  face.push_back(draw::solid(draw::circle(0, 0, r * 1.3), palette::kTargetLine));
  face.push_back(draw::solid(draw::circle(0, 0, r * 1.26), palette::kTargetWhite));
  target->addChild(draw::shape("face", std::move(face)));

  // The borders fall at quarters of the radius, 130, 97.5, 65 and 32.5 by default; each ring
  // starts where the next one ends, with no gap or overlap between them.
  target->addChild(draw::shape(names::kRing7, {draw::band(draw::ring(0, 0, r, r * 0.75), palette::kTargetRed)}));
  target->addChild(
      draw::shape(names::kRing8, {draw::band(draw::ring(0, 0, r * 0.75, r * 0.5), palette::kTargetWhite)}));
  target->addChild(draw::shape(names::kRing9, {draw::band(draw::ring(0, 0, r * 0.5, r * 0.25), palette::kTargetRed)}));
  target->addChild(draw::shape(names::kRing10, {draw::solid(draw::circle(0, 0, r * 0.25), palette::kTargetBull)}));

  std::vector<engine::DrawItem> lines;
  const engine::Color ink = palette::kTargetLine.withAlpha(0.75);
  // These factors repeat the ring borders and must change with them; 1.13 is an extra line outside
  // the scoring face.
  for (double k : {1.13, 1.0, 0.75, 0.5, 0.25})
    lines.push_back(draw::outline(draw::circle(0, 0, r * k), ink, r * 0.018));
  lines.push_back(draw::line(-r * 0.07, 0, r * 0.07, 0, ink, r * 0.018));
  lines.push_back(draw::line(0, -r * 0.07, 0, r * 0.07, ink, r * 0.018));
  target->addChild(draw::shape("lines", std::move(lines)));

  // Must keep the same radii as the visible 9 and 10 rings, or the two sets would disagree about a
  // hit near a border.
  target->addChild(draw::shape(names::kGoldRing9, {draw::band(draw::ring(0, 0, r * 0.5, r * 0.25), palette::kClear)}));
  target->addChild(draw::shape(names::kGoldRing10, {draw::solid(draw::circle(0, 0, r * 0.25), palette::kClear)}));
  target->addChild(draw::shape(names::kTargetFace, {draw::solid(draw::circle(0, 0, r), palette::kClear)}));
  target->addChild(draw::shape(names::kTargetMark, {draw::solid(draw::circle(0, 0, r * 0.25), palette::kClear)}));
  return target;
}

}  // namespace assets
