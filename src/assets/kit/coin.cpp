/*
 * Draws a coin from a few flat layers and pairs it with an amount. Each measure of the coin is a
 * share of its radius, so it scales as a whole, and the display reuses the icon as its first
 * child.
 */
#include "assets/kit/coin.h"

#include "assets/kit/draw.h"
#include "assets/kit/label.h"

namespace assets {

// The dark disc, set 0.12 of the radius lower, shows as a rim under the face. The ring needs the
// even-odd band to stay hollow. The shine's stroke covers 0.79 to 0.93 of the radius, between the
// ring's outer edge at 0.78 and the coin's edge.
engine::NodePtr makeCoinIcon(const std::string& name, double radius) {
  const double r = radius;
  std::vector<engine::DrawItem> items;
  items.push_back(draw::solid(draw::circle(0, r * 0.12, r), palette::kGoldDark));
  items.push_back(draw::solid(draw::circle(0, 0, r), palette::kGold));
  items.push_back(draw::band(draw::ring(0, 0, r * 0.78, r * 0.64), palette::kGoldDark.withAlpha(0.55)));
  items.push_back(draw::solid(draw::star(0, 0, r * 0.46, r * 0.2), palette::kGoldDark));
  engine::Path shine;
  shine.arc(0, 0, r * 0.86, 200, 260);
  items.push_back(engine::stroked(std::move(shine), palette::kGoldLight, r * 0.14));
  engine::NodePtr coin = engine::makeSprite(name);
  coin->addChild(draw::shape("coin", std::move(items)));
  return coin;
}

engine::NodePtr makeCoinDisplay(const CoinDisplayDef& def) {
  engine::NodePtr node = engine::makeSprite(def.name);
  node->x = def.x;
  node->y = def.y;
  node->addChild(makeCoinIcon("coin", def.radius));
  // The text's left edge clears the coin by 0.3 of the text size: 18 + 8.4 = 26.4 with the
  // defaults. Its y stays 0, level with the coin's centre.
  LabelDef text{.name = def.textName,
                .text = def.amount,
                .x = def.radius + def.textSize * 0.3,
                .width = def.textWidth,
                .size = def.textSize,
                .color = def.textColor,
                .align = engine::TextAlign::Left};
  node->addChild(makeLabel(text));
  return node;
}

}  // namespace assets
