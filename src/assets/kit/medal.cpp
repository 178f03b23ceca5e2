/*
 * Draws a medal as one flat shape, from back to front: two crossed ribbon strips, a shadow, the
 * rim disc, then either an empty slot or a coloured face with a star and a shine. coloursOf turns
 * the tier into a set of colours, and makeMedal scales the whole from the radius.
 */
#include "assets/kit/medal.h"

#include "assets/kit/draw.h"
#include "assets/kit/palette.h"

namespace assets {
namespace {

// Filled by position in coloursOf, so the order of the fields matters.
struct MedalColours {
  engine::Color face, rim, shine, ribbonLeft, ribbonRight;
};

MedalColours coloursOf(MedalTier tier) {
  using namespace palette;
  switch (tier) {
    case MedalTier::Gold:
      return {kGold, kGoldDark, kGoldLight, kRibbonRed, kRibbon};
    case MedalTier::Silver:
      return {kSilver, kSilverDark, kSilverLight, kRibbonRed, kRibbon};
    case MedalTier::Bronze:
      return {kBronze, kBronzeDark, kBronzeLight, kRibbonRed, kRibbon};
    case MedalTier::None:
      break;
  }
  // Reached by None, and by a value outside the enum.
  return {kPanelLine, kNavyDeep, kPanelLight, kPanelLine, kPanelLine};
}

}  // namespace

engine::NodePtr makeMedal(const MedalDef& def) {
  const double r = def.radius;
  const MedalColours c = coloursOf(def.tier);
  std::vector<engine::DrawItem> items;

  // The strips lean across each other and end within the disc, which is drawn later and hides
  // their lower ends.
  items.push_back(draw::solid(
      draw::polygon({{-r * 0.95, -r * 1.9}, {-r * 0.3, -r * 1.9}, {r * 0.32, -r * 0.4}, {-r * 0.3, -r * 0.2}}),
      c.ribbonLeft));
  items.push_back(draw::solid(
      draw::polygon({{r * 0.95, -r * 1.9}, {r * 0.3, -r * 1.9}, {-r * 0.32, -r * 0.4}, {r * 0.3, -r * 0.2}}),
      c.ribbonRight));
  draw::addShadow(items, draw::circle(0, 0, r), r * 0.16);
  items.push_back(draw::solid(draw::circle(0, 0, r), c.rim));
  if (def.tier == MedalTier::None) {
    items.push_back(draw::solid(draw::circle(0, 0, r * 0.8), palette::kNavy));
    items.push_back(draw::solid(draw::star(0, 0, r * 0.46, r * 0.2), palette::kPanelLine.withAlpha(0.8)));
  } else {
    // Raised by 0.04 of the radius, so the rim is thinner above than below: 2.88 against 4.8 at
    // radius 24.
    items.push_back(draw::solid(draw::circle(0, -r * 0.04, r * 0.84), c.face));
    items.push_back(draw::solid(draw::star(0, 0, r * 0.5, r * 0.22), c.rim));
    engine::Path shine;
    // An arc on the upper left, well inside the face.
    shine.arc(0, -r * 0.04, r * 0.66, 195, 255);
    items.push_back(engine::stroked(std::move(shine), c.shine, r * 0.13));
  }
  engine::NodePtr medal = engine::makeSprite(def.name);
  medal->x = def.x;
  medal->y = def.y;
  medal->addChild(draw::shape("disc", std::move(items)));
  return medal;
}

}  // namespace assets
