/*
 * Prepares the main menu and the category selection each time one is entered. Each entry script
 * registers the screen's own clicks and ticks and removes handlers that belong to other screens.
 * The main menu also loads the save, before it sets up the options, profile and locks. The shot
 * statistics tick runs from the category selection onward and is taken off again on the main menu.
 */
#include "assets/layout.h"
#include "game/aim/aim_handlers.h"
#include "game/economy/advertising.h"
#include "game/economy/unlocks.h"
#include "game/panels/options_panel.h"
#include "game/panels/profile_panel.h"
#include "game/save/save_keys.h"
#include "game/shell/game_root.h"
#include "game/shell/placed_objects.h"
#include "game/shell/screen_scripts.h"
#include "game/shoot/impact_resolvers.h"

namespace game {
namespace {

using engine::EventKind;

void removeTicks(GameRoot& game, std::initializer_list<const char*> names) {
  for (const char* n : names) game.removeTick(n);
}

// Separate from removeTicks because the resolver names arrive as a vector of strings, not as a
// list of literals.
void removeResolvers(GameRoot& game, const std::vector<std::string>& names) {
  for (const std::string& n : names) game.removeTick(n);
}

// One exit button can carry any of Mm1Click to Mm5Click, so all five are taken off without asking
// which is set.
void unregisterStageExits(GameRoot& game) {
  for (int k = 1; k <= 5; ++k) game.off("menu99/Mmenu1", EventKind::Click, "Mm" + std::to_string(k) + "Click");
}

}  // namespace

void enterMainMenu(GameRoot& game) {
  GameState& s = game.state();
  setX(game, "rew1", assets::layout::kRewardMainMenuX);
  game.on("stage1", EventKind::Click, "stage1Click");
  game.on("bonus1", EventKind::Click, "bonus1Click");
  game.on("opti1", EventKind::Click, "opti1Click");
  game.on("profile1a", EventKind::Click, "profile1aClick");
  game.on("profile1b", EventKind::Click, "profile1bClick");
  game.removeTick("stats1a");
  unregisterStageExits(game);
  // Nothing of a stage or of the intro ticks on the main menu.
  removeTicks(game, {"on_enterFrame", "followMouse", "followKeep", "followKeep2", "followKeepB1"});
  game.offRoot(EventKind::Press, "Down");
  game.removeTick("arrayFrame");
  removeResolvers(game, scoredResolverNames());
  removeTicks(game, {"moveBulletBulletB1", "metaBod1", "metaBod2", "Uscore1", "Uscore1b", "Uscore1c", "Uscore1d"});
  // These three go back to fixed values on each entry to the main menu.
  s._radius = 50;
  s._speedSensX = 6;
  s._speedSensY = 6;
  // Every record is read back, and the missing ones created, in the store's order.
  game.save().loadOrCreate(*game.services().store, *game.services().log);
  // Must follow the load, since created() tells what that load did. When the options record was
  // only just created, this call is skipped.
  if (!game.save().created(save_keys::kOptionsRecord)) showSensitivity(game);
  wireOptionsPanel(game);
  game.addTick("moneyRefresh1");
  fillProfilePanel(game);
  placeMainMenuLocks(game);
  game.on("unlock1C", EventKind::Click, "un1CClick");
  wireRewardedVideo(game);
}

void enterCategorySelect(GameRoot& game) {
  setX(game, "rew1", assets::layout::kRewardCategoriesX);
  setX(game, "menu99/Mmenu1", assets::layout::kExitButtonX);
  // Each visit to the category selection starts this score from 0 again.
  game.state().cpuScore = 0;
  unregisterStageExits(game);
  // Object and handler share a stem: "kateg2" gets "kateg2Click".
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "kateg" + std::to_string(k);
    game.on(name, EventKind::Click, name + "Click");
  }
  game.on("back1a", EventKind::Click, "back1aClick");
  game.on("menu1a", EventKind::Click, "menu1aClick");
  game.addTick("stats1a");
  placeCategoryLocks(game);
  game.on("unlock2", EventKind::Click, "un2Click");
  game.on("unlock3", EventKind::Click, "un3Click");
  game.on("unlock4", EventKind::Click, "un4Click");
  // The money tick of the main menu gives way to this screen's own.
  game.removeTick("moneyRefresh1");
  game.addTick("moneyRefresh2");
  removeTicks(game, {"on_enterFrame", "followMouse", "followKeep"});
  game.offRoot(EventKind::Press, "Down");
  game.removeTick("arrayFrame");
  // Uses the range resolvers, where the main menu removes the scored ones.
  removeResolvers(game, rangeResolverNames());
  removeTicks(game, {"metaBod1", "metaBod2", "Uscore1", "Uscore1b", "Uscore1c", "Uscore1d"});
}

}  // namespace game
