#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/stages/stage_table.h"

namespace {

using testing_support::GameFixture;

class StageCleanup : public GameFixture {
 protected:
  // Everything a stage may leave behind: the tick list, the root's presses, the ad listeners
  // and the options panel's close button.
  std::vector<std::vector<std::string>> wiring() {
    std::vector<std::vector<std::string>> lists = {
        tickList(), headless.runtime().root().handlers(engine::EventKind::Press).names()};
    for (engine::AdEventKind kind : {engine::AdEventKind::ReceivedAd, engine::AdEventKind::Rewarded}) {
      lists.push_back(headless.runtime().adHandlers(kind).names());
    }
    if (engine::Node* close = find("menu99/close1")) lists.push_back(close->handlers(engine::EventKind::Click).names());
    return lists;
  }

  std::vector<std::vector<std::string>> freshSelectScreen(const game::StageRow& row) {
    game().moveTo("gmenu");
    if (row.scored()) game().moveTo("lmenu");
    game().moveTo(selectScreen(row));
    return wiring();
  }

  static std::string selectScreen(const game::StageRow& row) { return "kateg" + std::to_string(row.category); }
};

// A stage's way out leads to its select screen, which must look as if the stage never ran.
TEST_F(StageCleanup, LeavingAnyStageLeavesItsSelectScreenAsAFreshVisitDoes) {
  reachMainMenu();
  for (const game::StageRow& row : game::stageTable()) {
    SCOPED_TRACE(row.label);
    const auto fresh = freshSelectScreen(row);
    game().moveTo(row.label);
    ASSERT_EQ(screen(), row.label);
    headless.tick();
    game().moveTo(selectScreen(row));
    EXPECT_EQ(wiring(), fresh);
  }
}

}  // namespace
