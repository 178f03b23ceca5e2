/*
 * Assembles a menu screen's title from its words, any extra lines and a panel watch, all under one
 * node so that they fade together.
 */
#include "assets/kit/screen_title.h"

#include <utility>

#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"

namespace assets {

engine::NodePtr makeScreenTitle(const ScreenTitleDef& def, std::vector<engine::NodePtr> below) {
  engine::NodePtr title = draw::untouchable(def.name);
  const LabelDef words{.text = def.text, .x = layout::kScreenWidth / 2, .y = def.y, .size = def.size};
  addOutlinedLabel(*title, words, palette::kNavyDeep, def.edge);
  for (engine::NodePtr& line : below) title->addChild(std::move(line));
  // The watch sets its parent's alpha, so it goes directly into the title.
  title->addChild(makePanelWatch());
  return title;
}

}  // namespace assets
