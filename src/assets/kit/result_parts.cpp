/*
 * Fills a result panel with a row of three medal places and builds its closing button, leaving it
 * to the caller to add that button to the panel.
 */
#include "assets/kit/result_parts.h"

#include <utility>

#include "assets/kit/button.h"
#include "assets/kit/medal.h"
#include "assets/object_names.h"

namespace assets {

void addMedalRow(engine::Node& panel, const MedalRowDef& row, const BesideMedal& beside) {
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  for (int i = 0; i < 3; ++i) {
    const std::string name = row.slotName.empty() ? std::string() : row.slotName + std::to_string(i + 1);
    panel.addChild(makeMedal({name, MedalTier::None, (i - 1) * row.gap, row.y, row.radius}));
  }
  for (int i = 0; i < 3; ++i) {
    // The middle medal sits on the panel's centre line: a gap of 120 gives x = -120, 0 and 120,
    // matching the slots above.
    const double x = (i - 1) * row.gap;
    engine::NodePtr medal = makeMedal({"med" + std::to_string(i + 1), tiers[i], x, row.y, row.radius});
    medal->alpha = 0;
    panel.addChild(std::move(medal));
    // An empty std::function tests false, so the default argument adds nothing here.
    if (beside) beside(panel, i, x);
  }
}

engine::NodePtr makeContinueButton(const ContinueButtonDef& def) {
  return makeButton({.name = names::kResultMenuButton,
                     .label = "CONTINUE",
                     .y = def.y,
                     .width = 300,
                     .height = def.height,
                     .radius = def.radius,
                     .labelSize = def.labelSize,
                     .style = buttons::kGreen,
                     .icon = Icon::Play});
}

}  // namespace assets
