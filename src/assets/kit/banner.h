#pragma once
// Banners: the cards a stage opens with, a card with the game's button under it.

#include <string>

#include "assets/kit/button.h"
#include "assets/kit/panel.h"
#include "engine/clip.h"
#include "engine/geometry.h"

namespace assets {

// A one-frame clip named `name` standing at `at`, holding `card` as made by makePanel (name it
// "card"); the caller adds the content over it.
engine::ClipPtr makeBanner(std::string name, engine::Vec2 at, const PanelDef& card);
// "timestart1": the green play button that starts the run, placed and sized by `def`.
engine::NodePtr makeStartButton(ButtonDef def);

}  // namespace assets
