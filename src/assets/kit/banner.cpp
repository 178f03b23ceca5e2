/*
 * Puts together a stage's opening card from the panel and button builders, overriding whatever the
 * caller set for the start button's name, label size, style and icon.
 */
#include "assets/kit/banner.h"

#include <utility>

#include "assets/object_names.h"

namespace assets {

engine::ClipPtr makeBanner(std::string name, engine::Vec2 at, const PanelDef& card) {
  engine::ClipPtr banner = engine::makeClip(std::move(name), 1);
  banner->x = at.x;
  banner->y = at.y;
  banner->addChild(makePanel(card));
  return banner;
}

engine::NodePtr makeStartButton(ButtonDef def) {
  def.name = names::kStartButton;
  def.labelSize = 28;
  def.style = buttons::kGreen;
  def.icon = Icon::Play;
  return makeButton(def);
}

}  // namespace assets
