#pragma once
// The texts the bonus range's top bar, start banner and result panels are made of.

#include <string>

#include "assets/layout.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace assets {

// What the banner, the result panel and the info panel say about one bonus stage.
struct BonusStageText {
  std::string title;
  std::string task;                  // one or two lines, split at '\n'
  std::string gold, silver, bronze;  // what each medal takes
  int targets = 0;                   // counted targets (tosses on the hits stage)
};

// The four bonus stages, 1 to 4.
const BonusStageText& bonusStageText(int stage);

}  // namespace assets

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
