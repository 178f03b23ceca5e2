#pragma once
// What every result panel holds, the scored stages' and the bonus range's alike: the medal row
// the game lights up and the button that closes the panel.

#include <functional>
#include <string>

#include "engine/node.h"

namespace assets {

struct MedalRowDef {
  double y = 0;
  double gap = 120;  // between the medals' centres
  double radius = 38;
  std::string slotName = {};  // "slot" names the empty slots slot1 to slot3; empty leaves them unnamed
};
// Adds what stands beside medal `medal` (0 bronze to 2 gold) at x, right after it.
using BesideMedal = std::function<void(engine::Node& panel, int medal, double x)>;

// Three empty slots, then over them med1 (bronze), med2 (silver) and med3 (gold), hidden until
// the game shows the ones the run earned.
void addMedalRow(engine::Node& panel, const MedalRowDef& row, const BesideMedal& beside = {});

struct ContinueButtonDef {
  double y = 0;
  double height = 76;
  double radius = 24;
  double labelSize = 28;
};
// "menuF1": the green CONTINUE button under the panel's content.
engine::NodePtr makeContinueButton(const ContinueButtonDef& def);

}  // namespace assets
