/*
 * Gathers what the subsystems plug into the game: named handlers, hooks for created objects, and
 * the function to run when a screen is entered. Handlers are registered by name, so a wiring table
 * can refer to one that another subsystem defines.
 */
#include "game/wiring/wiring.h"

#include "assets/game_numbers.h"
#include "assets/screen_numbers.h"
#include "game/aim/aim_handlers.h"
#include "game/bonus/bonus_resolvers.h"
#include "game/bonus/bonus_select.h"
#include "game/economy/advertising.h"
#include "game/economy/unlocks.h"
#include "game/kernel/game_root.h"
#include "game/panels/options_panel.h"
#include "game/save/save_notice.h"
#include "game/score/stage_results.h"
#include "game/score/zone_scoring.h"
#include "game/shoot/fire_handlers.h"
#include "game/shoot/impact_resolvers.h"
#include "game/stages/stage_entry.h"
#include "game/stages/stage_select.h"
#include "game/stages/stage_table.h"
#include "game/timing/stage_clock.h"
#include "game/wiring/navigation.h"
#include "game/wiring/screen_scripts.h"

namespace game {

void defineAllHandlers(GameRoot& game) {
  defineAimHandlers(game);
  defineNavigationHandlers(game);
  defineOptionsHandlers(game);
  defineSaveNoticeHandlers(game);
  defineUnlockHandlers(game);
  defineAdHandlers(game);
  defineFireHandlers(game);
  defineScoredResolvers(game);
  defineBonusResolvers(game);
  defineHoleListPass(game);
  defineZoneScoring(game);
  defineStageResults(game);
  defineStageSelectHandlers(game);
  defineBonusHandlers(game);
}

// Registered once for the whole game: the stage clock's hooks check for a scored stage as each
// clip is created.
void attachObjectHooks(GameRoot& game) {
  attachOptionsPanelHooks(game);
  attachStageClockHooks(game);
  attachBonusHooks(game);
}

// The intro and the stages are known by number, the menus by label. The first match wins.
std::function<void()> entryScript(GameRoot& game, int number, const std::string& label) {
  if (number == assets::screen::kIntro) return [&game] { runStartup(game); };
  if (label == "gmenu") return [&game] { enterMainMenu(game); };
  if (label == "lmenu") return [&game] { enterCategorySelect(game); };
  for (int category = 1; category <= assets::numbers::kScoredCategories; ++category) {
    if (label == "kateg" + std::to_string(category)) return [&game, category] { enterStageSelect(game, category); };
  }
  // Stands apart from the loop because the bonus category has its own select screen and entry
  // function.
  if (label == "kateg5") return [&game] { enterBonusSelect(game); };
  // The script keeps the row's pointer, so the stage table must stay in place while it can run.
  if (const StageRow* row = stageRow(number)) return [&game, row] { enterStage(game, *row); };
  // Calling an empty std::function throws, so the caller must test it first.
  return {};
}

}  // namespace game
