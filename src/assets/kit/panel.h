#pragma once
// Panels: a rounded card with a title band, centred on its own origin.

#include <optional>
#include <string>

#include "assets/kit/palette.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets {

struct PanelDef {
  std::string name = {};
  std::string title = {};
  double x = 0, y = 0;  // the centre
  double width = 640, height = 480;
  double radius = 30;
  double headerHeight = 84;  // 0: no title band
  double titleSize = 40;
  engine::Color body = palette::kPanel;
  engine::Color header = palette::kOrange;
  engine::Color headerLip = palette::kOrangeDark;
  // A modal panel dims the whole screen while it stands at this point (and takes every tap
  // there); a panel without one covers only its card.
  std::optional<engine::Vec2> veilAt = {};
};

// A sprite named def.name with the children "card" and "title": a target for input over its
// whole card, content to be added by the caller.
engine::NodePtr makePanel(const PanelDef& def);
// A child for a screen title: it fades the title out while the options, profile or an info
// panel is up, so the panel's edge never cuts through the title's letters.
engine::NodePtr makePanelWatch();
// The y of the first line below the title band, in the panel's space.
double panelContentTop(const PanelDef& def);

}  // namespace assets
