#pragma once
// The texts the bonus range's top bar, start banner and result panels are made of.

#include <string>

#include "assets/bonus/bonus_hud.h"
#include "assets/layout.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace assets::bonus {

// Where a modal card's veil stands while the card is up.
inline constexpr engine::Vec2 kViewCentre{layout::kScreenWidth / 2, layout::kResultY};

// A label that takes no input, centred on (x, y).
engine::TextPtr label(const std::string& name, const std::string& text, double x, double y, double size,
                      engine::Color color, double width = 0);
// One centred label a line of the text (split at '\n'), the first at y.
void addLines(engine::Node& parent, const std::string& text, double y, double size, engine::Color color);
// The medal line of a banner or panel: what each medal takes.
void addMedalTimes(engine::Node& parent, const BonusStageText& s, double y);

}  // namespace assets::bonus
