#pragma once
// The title of a menu screen: big outlined words across the top, centred on the screen.

#include <string>
#include <vector>

#include "engine/node.h"

namespace assets {

struct ScreenTitleDef {
  std::string name = {};
  std::string text = {};
  double y = 0;
  double size = 54;
  double edge = 4;  // the dark outline's thickness
};

// A node that takes no input, holding the outlined words, then `below` (the lines that go with
// the title), then the watch that fades it all while a panel is up.
engine::NodePtr makeScreenTitle(const ScreenTitleDef& def, std::vector<engine::NodePtr> below = {});

}  // namespace assets
