/*
 * Assembles buttons from layers centred on the node's origin: a shadow, a lip, a raised face with
 * a sheen, then an optional icon and label. makeButton creates a sprite and has dressButton fill
 * it, and dressButton can equally fill a node the caller already has. Body and contents derive the
 * lip from the same height, so the icon and label centre on the face and not on the whole button.
 */
#include "assets/kit/button.h"

#include <algorithm>

#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/object_names.h"

namespace assets {
namespace {

// How far the face stands above its lip, as a share of the height.
constexpr double kLipShare = 0.085;

double lipDepth(double height) { return std::max(4.0, height * kLipShare); }

}  // namespace

engine::NodePtr makeButtonBody(const std::string& name, double width, double height, double radius,
                               const ButtonStyle& style) {
  const double lip = lipDepth(height);
  // Lip and face are equal slabs, shifted half a lip down and up to fill the height together. At
  // height 88 the lip is 7.48 and the face 80.52 tall, centred at -3.74 and running from -44 to
  // 36.52.
  const double faceH = height - lip;
  const double faceY = -lip / 2;
  const double r = std::min(radius, faceH / 2);
  std::vector<engine::DrawItem> items;
  draw::addShadow(items, draw::roundRect(0, lip / 2, width, faceH, r), lip * 0.9);
  items.push_back(draw::solid(draw::roundRect(0, lip / 2, width, faceH, r), style.lip));
  items.push_back(draw::solid(draw::roundRect(0, faceY, width, faceH, r), style.face));
  const double inset = std::max(3.0, height * 0.06);
  const double sheenH = faceH * 0.46;
  // The sheen's corner radius shrinks by the inset to follow the face's corners, with a floor of
  // zero for faces whose radius is smaller than the inset.
  items.push_back(draw::solid(
      draw::roundRect(0, faceY - faceH / 2 + inset + sheenH / 2, width - inset * 2, sheenH, std::max(0.0, r - inset)),
      style.highlight.withAlpha(0.45)));
  return draw::shape(name, std::move(items));
}

void dressButton(engine::Node& node, const ButtonDef& def) {
  node.name = def.name;
  node.x = def.x;
  node.y = def.y;
  node.mouseChildren = false;
  node.addChild(makeButtonBody("body", def.width, def.height, def.radius, def.style));

  const double lip = lipDepth(def.height);
  const double faceY = -lip / 2;
  const double iconSize = def.icon == Icon::None ? 0 : (def.iconSize > 0 ? def.iconSize : def.height * 0.42);
  // Only an icon and a label together need a gap, so either one alone stays centred. With icon 26,
  // label size 24 and text 70 wide, the group is 105.6 wide, the icon centres at -39.8 and the
  // label at 17.8.
  const double gap = def.label.empty() || iconSize == 0 ? 0 : def.labelSize * 0.4;
  const double textW = textWidth(def.label, def.labelSize);
  const double groupW = iconSize + gap + textW;
  const double left = -groupW / 2;
  // Dark lettering would smear on a dark drop, so it takes a light one instead.
  const engine::Color& t = def.style.text;
  const bool darkText = t.r * 0.3 + t.g * 0.59 + t.b * 0.11 < 0.5;
  const engine::Color drop = darkText ? def.style.highlight : def.style.lip.withAlpha(0.75);

  if (iconSize > 0) {
    const double ix = left + iconSize / 2;
    std::vector<engine::DrawItem> items = iconItems(def.icon, ix, faceY + 2, iconSize, drop);
    for (engine::DrawItem& item : iconItems(def.icon, ix, faceY, iconSize, def.style.text)) {
      items.push_back(std::move(item));
    }
    node.addChild(draw::shape("icon", std::move(items)));
  }
  if (!def.label.empty()) {
    // The label's width allows up to one letter size of slack within the button, yet stays at
    // least 4 over the text's width even when the button is narrower.
    LabelDef label{.name = "label",
                   .text = def.label,
                   .x = left + iconSize + gap + textW / 2,
                   .y = faceY,
                   .width = std::max(textW + 4, std::min(def.width - 8, textW + def.labelSize)),
                   .size = def.labelSize,
                   .color = def.style.text};
    addShadowedLabel(node, label, drop, 2);
  }
}

engine::NodePtr makeButton(const ButtonDef& def) {
  engine::NodePtr node = engine::makeSprite();
  dressButton(*node, def);
  return node;
}

engine::NodePtr makeInStageMenuButton(double x, double y) {
  ButtonDef def{.name = names::kStageMenuButton,
                .label = "MENU",
                .x = x,
                .y = y,
                .width = 164,
                .height = 88,
                .radius = 26,
                .labelSize = 24,
                .style = buttons::kBlue,
                .icon = Icon::Gear,
                .iconSize = 26};
  return makeButton(def);
}

}  // namespace assets
