#pragma once
// The stage screens as data: one row says everything a stage wires.

#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "game/kernel/handler_name.h"

namespace game {

struct StageRow {
  std::string label;
  int screen = 0;
  int category = 0;         // 1 to the bonus category
  int stage = 0;            // 1 to assets::numbers::stagesIn(category)
  HandlerName fireHandler;  // always on tap
  HandlerName boundsHandler;
  HandlerName zoneScorer;  // empty for none
  HandlerName resolver;
  HandlerName liveResult;     // empty for none
  HandlerName resultSaver;    // empty for none
  HandlerName unlockHandler;  // removed on entry; empty for none
  HandlerName menuHandler;    // on menu1
  HandlerName closeHandler;   // bonus stages: added on the options panel's close1
  HandlerName resultMenuHandler;
  int adSlot = 0;  // stage ad unit 1 to 5, or 0 for none
  bool scopeMask = false;

  bool scored() const { return assets::numbers::isScoredCategory(category); }
};

const std::vector<StageRow>& stageTable();
// The row of a stage screen, or null for any other screen.
const StageRow* stageRow(int screen);

}  // namespace game
