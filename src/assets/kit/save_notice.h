#pragma once
// The card that tells the player about the save: that this run's progress is not kept and why
// (with a control to try again), or that a damaged save was repaired.

#include <string>

#include "engine/node.h"

namespace assets {

struct SaveNoticeDef {
  std::string name = {};
  std::string title = {};
  std::string body = {};    // laid out in lines that fit the card
  std::string action = {};  // the button's label; empty: the whole card closes on a tap
  double x = 0, y = 0;      // the centre
  double width = 360;
  bool warning = true;   // red for progress not kept, green for a repaired save
  bool compact = false;  // the words on the left and the button on their right, for a strip
};

// A sprite named def.name; its button, when it has one, is the child names::kSaveRetry.
engine::NodePtr makeSaveNotice(const SaveNoticeDef& def);

}  // namespace assets
