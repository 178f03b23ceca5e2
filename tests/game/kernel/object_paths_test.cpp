#include "game/kernel/object_paths.h"

#include "game/game_fixture.h"
#include "game/stages/stage_table.h"

namespace {

using testing_support::GameFixture;
namespace names = assets::names;
namespace paths = game::paths;

class ObjectPaths : public GameFixture {};

// The paths are joined from the builders' own names, so each one must lead to an object on
// every stage that the game looks it up on.
TEST_F(ObjectPaths, EveryStageHasTheObjectsTheGameLooksUp) {
  reachMainMenu();
  for (const game::StageRow& row : game::stageTable()) {
    SCOPED_TRACE(row.label);
    game().moveTo(row.label);
    ASSERT_EQ(screen(), row.label);
    for (std::string_view path :
         {std::string_view(names::kProbe), std::string_view(names::kCrosshair), std::string_view(names::kAimPoint),
          std::string_view(names::kGun), std::string_view(names::kJoystickFrame), std::string_view(names::kScene),
          std::string_view(names::kBackdrop), std::string_view(names::kResultPanel),
          std::string_view(names::kOptionsPanel), std::string_view(names::kRewardButton), paths::kFireButton,
          paths::kKnob, paths::kExitButton, paths::kCloseButton}) {
      EXPECT_NE(find(std::string(path)), nullptr) << path;
    }
    if (row.scored()) {
      EXPECT_NE(find(std::string(paths::kTarget)), nullptr);
      EXPECT_NE(find(names::kShotCounter), nullptr);
      EXPECT_NE(find(names::kStageClock), nullptr);
    }
  }
}

TEST(ObjectPathsJoin, PathsAreTheNamesJoinedBySlashes) {
  EXPECT_EQ(paths::kTarget, "mc_scene/mc_in/t1");
  EXPECT_EQ(paths::kFireButton, "Fbtn_mc/F_btn1");
  EXPECT_EQ(paths::kExitButton, "menu99/Mmenu1");
  EXPECT_EQ((assets::names::kPath<names::kProbe>), "Bullet");
}

}  // namespace
