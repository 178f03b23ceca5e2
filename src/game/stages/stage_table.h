#pragma once
// The 44 stage screens as data: one row says everything a stage wires.

#include <string>
#include <vector>

namespace game {

struct StageRow {
  std::string label;
  int screen = 0;
  int category = 0;  // 1 to 5
  int stage = 0;     // 1 to 10 (1 to 4 in the bonus range)
  std::string fireHandler;    // always on tap
  std::string boundsHandler;
  std::string zoneScorer;     // "" for none
  std::string resolver;
  std::string liveResult;     // "" for none
  std::string resultSaver;    // "" for none
  std::string unlockHandler;  // removed on entry; "" for none
  std::string menuHandler;    // on menu1
  std::string closeHandler;   // bonus stages: added on the options panel's close1
  std::string resultMenuHandler;
  int adSlot = 0;             // stage ad unit 1 to 5, or 0 for none
  bool scopeMask = false;

  bool scored() const { return category <= 4; }
};

const std::vector<StageRow>& stageTable();
// The row of a stage screen, or null for any other screen.
const StageRow* stageRow(int screen);

}  // namespace game
