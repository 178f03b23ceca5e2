/*
 * Moves the game through its stages and menus and looks up the objects that its code reaches by
 * name, so a renamed or missing object fails here with its screen and path. Single names lead to
 * children of the root, and joined paths go down through nested objects. The last test checks the
 * joining itself against literal text, with no game running.
 */
#include "game/kernel/object_paths.h"

#include "game/game_fixture.h"
#include "game/stages/stage_table.h"

namespace {

using testing_support::GameFixture;
namespace names = assets::names;
namespace paths = game::paths;
using assets::names::kPath;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ObjectPaths : public GameFixture {};

// The paths are joined from the builders' own names, so each one must lead to an object on
// every stage that the game looks it up on.
TEST_F(ObjectPaths, EveryStageHasTheObjectsTheGameLooksUp) {
  // Leaves the intro through its play button before the direct moves between stages begin.
  reachMainMenu();
  for (const game::StageRow& row : game::stageTable()) {
    SCOPED_TRACE(row.label);
    game().moveTo(row.label);
    // Stops the test if the move failed, since lookups on the wrong screen would report misleading
    // paths.
    ASSERT_EQ(screen(), row.label);
    // A braced list needs a single element type, so the plain names are wrapped to match the
    // joined paths, which are string views already.
    for (std::string_view path :
         {std::string_view(names::kProbe), std::string_view(names::kCrosshair), std::string_view(names::kAimPoint),
          std::string_view(names::kGun), std::string_view(names::kJoystickFrame), std::string_view(names::kScene),
          std::string_view(names::kBackdrop), std::string_view(names::kResultPanel),
          std::string_view(names::kOptionsPanel), std::string_view(names::kRewardButton), paths::kFireButton,
          paths::kKnob, paths::kExitButton, paths::kCloseButton}) {
      EXPECT_NE(find(std::string(path)), nullptr) << path;
    }
    // The target, the shot counter and the clock are required on scored rows; other rows are not
    // checked for them.
    if (row.scored()) {
      EXPECT_NE(find(std::string(paths::kTarget)), nullptr);
      EXPECT_NE(find(names::kShotCounter), nullptr);
      EXPECT_NE(find(names::kStageClock), nullptr);
      for (std::string_view ring :
           {names::kRing7, names::kRing8, names::kRing9, names::kRing10, names::kTargetFace, names::kTargetMark}) {
        // The rings are children of the target, so their paths extend "mc_scene/mc_in/t1" by one
        // more step.
        EXPECT_NE(find(std::string(paths::kTarget) + "/" + std::string(ring)), nullptr) << ring;
      }
    }
  }
}

// The menus' names, each on a screen that the game wires it on.
TEST_F(ObjectPaths, EveryMenuHasTheObjectsTheGameLooksUp) {
  // The empty label stands for the intro, where the game starts. It has to come first, because the
  // loop makes no move for it and later entries leave the intro behind.
  const std::vector<std::pair<std::string, std::vector<std::string_view>>> screens = {
      {"", {names::kPlayButton}},
      {"gmenu", {names::kStagesButton,    names::kBonusButton,
                 names::kOptionsButton,   names::kProfileButton,
                 names::kProfilePanel,    names::kRankText,
                 names::kBonusLock1,      names::kBonusLock2,
                 names::kCoinsText,       names::kOptionsPanel,
                 paths::kSensitivityUp,   paths::kSensitivityDown,
                 paths::kSensitivityText, paths::kSensitivityIndicator,
                 paths::kSoundOn,         paths::kSoundOff,
                 paths::kVibrationOn,     paths::kVibrationOff,
                 paths::kBronzeCount,     paths::kSilverCount,
                 paths::kGoldCount,       paths::kShotsFired,
                 paths::kShotsHit,        paths::kShotsMissed,
                 paths::kAccuracy,        paths::kProfileRank}},
      {"lmenu", {names::kBackButton, names::kMainMenuButton, names::kCoinsText}},
      {"kateg1", {names::kInfoButton, names::kInfoPanel, names::kBackButton, names::kMainMenuButton}},
      {"lev1",
       {names::kStageMenuButton, names::kScoreText, names::kMedalNotice, names::kHowToBanner, paths::kResultMedal1,
        paths::kResultMedal2, paths::kResultMedal3, paths::kNewBest, paths::kResultEarnings, paths::kFinalScore,
        paths::kResultMenu, kPath<names::kHowToBanner, names::kHowToButton>}},
      {"kateg5",
       {names::kBestTime1, names::kBestTime3, names::kBestTime4, names::kBestMillis1, names::kBestMillis3,
        names::kBestMillis4, names::kBestHits2}},
      {"lev1e",
       {names::kStageMenuButton, names::kEndCounter2, paths::kFinalTime, paths::kResultMenu, paths::kStopwatchText,
        names::kStopwatchMillis, kPath<names::kTimeBanner, names::kStartButton>}},
      {"lev4e", {names::kEndCounter3}},
  };
  for (const auto& [label, objects] : screens) {
    SCOPED_TRACE(label);
    if (!label.empty()) game().moveTo(label);
    // For the first entry this also proves that a fresh game has no screen label.
    ASSERT_EQ(screen(), label);
    for (std::string_view name : objects) EXPECT_NE(find(std::string(name)), nullptr) << name;
  }
}

// Uses TEST and a separate suite name because GoogleTest does not allow TEST and TEST_F to share
// one suite.
TEST(ObjectPathsJoin, PathsAreTheNamesJoinedBySlashes) {
  EXPECT_EQ(paths::kTarget, "mc_scene/mc_in/t1");
  EXPECT_EQ(paths::kFireButton, "Fbtn_mc/F_btn1");
  EXPECT_EQ(paths::kExitButton, "menu99/Mmenu1");
  // A single name joins to itself, with no slash added.
  EXPECT_EQ((assets::names::kPath<names::kProbe>), "Bullet");
  EXPECT_EQ(names::stageButton(7), "start7");
  EXPECT_EQ(names::bestScoreText(10, "b"), "score_txt10b");
}

}  // namespace
