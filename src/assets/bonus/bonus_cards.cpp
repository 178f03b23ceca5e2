/*
 * Holds the texts of the bonus stages and the helpers that set them out as labels and medals.
 * bonusStageText hands out a row of the table, and addLines and addMedalTimes turn its strings
 * into children of a given parent, in that parent's coordinates.
 */
#include "assets/bonus/bonus_cards.h"

#include <algorithm>
#include <array>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/palette.h"

namespace assets {
namespace {

// Row 0 is stage 1. The medal texts run gold, silver, bronze, as the struct declares them.
const std::array<BonusStageText, 4> kStages = {{
    {"FENCE CANS", "Knock all 9 cans and bottles off the\nfence and the barrels, as fast as you can.", "11.0 s or less",
     "12.1 to 15.0 s", "15.1 to 20.0 s", 9},
    {"BOTTLE TOSS",
     "2 tosses: a bottle pops up over the wall, then another.\nA hit bottle flies again, so hit it again and again.",
     "5 hits", "3 hits", "1 hit", 2},
    {"TABLE BOTTLES", "Shoot the 6 bottles off the tables.\nThe plates behind them count for nothing.", "9.0 s or less",
     "9.1 to 12.0 s", "12.1 to 15.0 s", 6},
    {"LONG SHOT", "Find the 7 cans and bottles across\nthe valley through your scope.", "8.0 s or less",
     "8.1 to 12.0 s", "12.1 to 15.0 s", 7},
}};

// A missing last '\n' makes find return npos, which min turns into the text's end. "a\nb" gives
// two lines, an empty text none, and a '\n' at the very end adds no empty line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

namespace bonus {

engine::TextPtr label(const std::string& name, const std::string& text, double x, double y, double size,
                      engine::Color color, double width) {
  LabelDef def{.name = name, .text = text, .x = x, .y = y, .width = width, .size = size, .color = color};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  return t;
}

void addLines(engine::Node& parent, const std::string& text, double y, double size, engine::Color color) {
  const auto all = lines(text);
  for (size_t i = 0; i < all.size(); ++i) {
    // Lines are 1.35 sizes apart: at size 24 the second is 32.4 below the first.
    const double lineY = y + static_cast<double>(i) * size * 1.35;
    parent.addChild(label("", all[i], 0, lineY, size, color));
  }
}

void addMedalTimes(engine::Node& parent, const BonusStageText& s, double y) {
  constexpr double kColumn = 190;
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  const std::string* takes[] = {&s.bronze, &s.silver, &s.gold};
  for (int i = 0; i < 3; ++i) {
    // Columns at -190, 0 and 190, bronze on the left. tiers and takes must keep the same order.
    const double x = (i - 1) * kColumn;
    parent.addChild(makeMedal({"", tiers[i], x - 62, y + 6, 15}));
    LabelDef def{.text = *takes[i],
                 .x = x - 40,
                 .y = y + 4,
                 .size = 21,
                 .color = palette::kCream,
                 .align = engine::TextAlign::Left};
    engine::TextPtr t = makeLabel(def);
    t->mouseEnabled = false;
    parent.addChild(t);
  }
}

}  // namespace bonus

const BonusStageText& bonusStageText(int stage) {
  // Stages out of range are clamped: 0 gives stage 1. kBonusStages must not exceed the table's
  // four rows.
  return kStages[static_cast<size_t>(std::clamp(stage, 1, numbers::kBonusStages) - 1)];
}

}  // namespace assets
