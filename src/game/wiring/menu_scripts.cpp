/*
 * Brings up the main menu and the category select: strips what earlier screens left running, wires
 * the buttons and places the locks and panels. The tables only pair an object with a handler name;
 * what a click does is defined under that name elsewhere. Ticks outlive a change of screen, so
 * each entry script removes them by name.
 */
#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "game/aim/aim_handlers.h"
#include "game/economy/advertising.h"
#include "game/economy/unlocks.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/kernel/wiring_table.h"
#include "game/panels/options_panel.h"
#include "game/panels/profile_panel.h"
#include "game/save/save_keys.h"
#include "game/save/save_notice.h"
#include "game/shoot/impact_resolvers.h"
#include "game/wiring/screen_scripts.h"

namespace game {
namespace {

using engine::EventKind;
using namespace handlers;

constexpr ObjectHandler kMainMenuButtons[] = {
    {assets::names::kStagesButton, EventKind::Click, kStage1Click},
    {assets::names::kBonusButton, EventKind::Click, kBonus1Click},
    {assets::names::kOptionsButton, EventKind::Click, kOpti1Click},
    {assets::names::kProfileButton, EventKind::Click, kProfile1aClick},
    {assets::names::kProfilePanel, EventKind::Click, kProfile1bClick},
};

constexpr ObjectHandler kCategoryLocks[] = {
    {"unlock2", EventKind::Click, kUn2Click},
    {"unlock3", EventKind::Click, kUn3Click},
    {"unlock4", EventKind::Click, kUn4Click},
};

constexpr ObjectHandler kBackButtons[] = {
    {assets::names::kBackButton, EventKind::Click, kBack1aClick},
    {assets::names::kMainMenuButton, EventKind::Click, kMenu1aClick},
};

void removeStageUnlockers(GameRoot& game) {
  for (int category = 1; category <= assets::numbers::kScoredCategories; ++category)
    game.removeTick(stageUnlocker(category));
}

// Each stageExit(k) moves to its own category's screen, so one left on the exit button would still
// take the player there. The bonus category counts too.
void unregisterStageExits(GameRoot& game) {
  for (int k = 1; k <= assets::numbers::kBonusCategory; ++k)
    game.off(paths::kExitButton, EventKind::Click, stageExit(k));
}

}  // namespace

// Clears away the old ticks first, then loads the save, and only then sets up the panels and
// locks, so those steps run with every record present.
void enterMainMenu(GameRoot& game) {
  GameState& s = game.state();
  setX(game, assets::names::kRewardButton, assets::layout::kRewardMainMenuX);
  wire(game, kMainMenuButtons);
  game.removeTick(kStats1a);
  unregisterStageExits(game);
  // Nothing of a stage or of the intro ticks on the main menu.
  removeTicks(game, {kOnEnterFrame, kFollowMouse, kFollowKeep, kFollowKeep2, kFollowKeepB1});
  game.offRoot(EventKind::Press, kDown);
  game.removeTick(kArrayFrame);
  removeTicks(game, scoredResolverNames());
  removeTicks(game, {kMoveBulletBulletB1, kMetaBod1, kMetaBod2});
  removeStageUnlockers(game);
  // Put back to the same values on every entry, whatever a stage or option left in them.
  s.knobTravel = 50;
  s.aimDivisorX = 6;
  s.aimDivisorY = 6;
  // Every record is read back, and the missing ones created, in the store's order.
  game.save().loadOrCreate(*game.services().store, *game.services().log);
  // Skipped when the load had to create the options record.
  if (!game.save().created(save_keys::kOptionsRecord)) showSensitivity(game);
  wireOptionsPanel(game);
  game.addTick(kMoneyRefresh1);
  fillProfilePanel(game);
  placeMainMenuLocks(game);
  game.on(assets::names::kBonusLock1, EventKind::Click, kUn1CClick);
  wireRewardedVideo(game);
  showSaveNotice(game);
}

void enterCategorySelect(GameRoot& game) {
  setX(game, assets::names::kRewardButton, assets::layout::kRewardCategoriesX);
  setX(game, paths::kExitButton, assets::layout::kExitButtonX);
  game.state().stageScore = 0;
  unregisterStageExits(game);
  // For k = 2 the object "kateg2" gets categoryOpener(2), which moves to the screen labelled
  // "kateg2".
  for (int k = 1; k <= assets::numbers::kScoredCategories; ++k)
    game.on("kateg" + std::to_string(k), EventKind::Click, categoryOpener(k));
  wire(game, kBackButtons);
  // Added here rather than by the stage, which puts it ahead of the ticks a stage adds on entry.
  game.addTick(kStats1a);
  placeCategoryLocks(game);
  wire(game, kCategoryLocks);
  // The two screens refresh the money with different handlers, so the main menu's goes as this one
  // comes.
  game.removeTick(kMoneyRefresh1);
  game.addTick(kMoneyRefresh2);
  removeTicks(game, {kOnEnterFrame, kFollowMouse, kFollowKeep});
  game.offRoot(EventKind::Press, kDown);
  game.removeTick(kArrayFrame);
  removeTicks(game, rangeResolverNames());
  removeTicks(game, {kMetaBod1, kMetaBod2});
  removeStageUnlockers(game);
}

}  // namespace game
