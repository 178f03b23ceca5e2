/*
 * Defines, by name, the clicks that change screens or slide panels in and out; nothing is put on a
 * button here. The handlers run long after these functions return, so each keeps its own copy of
 * the label or panel name and a reference to the game, which must outlive them. Leaving a stage,
 * from the exit button or the result menu, goes through leaveStage.
 */
#include "game/wiring/navigation.h"

#include <string>

#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "assets/screen_numbers.h"
#include "assets/sounds/sound_names.h"
#include "game/economy/advertising.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_notice.h"

namespace game {
namespace {

using namespace handlers;

// A click that plays the menu sound and moves on.
void defineMove(GameRoot& game, HandlerName name, std::string label) {
  // The label is captured by value because the parameter is gone by the time a click comes.
  game.define(name, [&game, label] {
    game.playSound(assets::sounds::kClick);
    game.moveTo(label);
  });
}

// An info panel: the button shows it, a tap on the panel hides it; the sound comes last.
void defineInfoPanel(GameRoot& game, int category, std::string panel) {
  game.define(infoShow(category), [&game, panel] {
    setY(game, panel.c_str(), assets::layout::kPanelShownY);
    game.playSound(assets::sounds::kClick);
  });
  game.define(infoHide(category), [&game, panel] {
    setY(game, panel.c_str(), assets::layout::kPanelHiddenY);
    game.playSound(assets::sounds::kClick);
  });
}

// Leaving a stage for its stage-select screen: the entry script there runs before the reset.
void leaveStage(GameRoot& game, const std::string& selectLabel) {
  // Clearing the score first would let the select screen's entry script see 0 instead of the score
  // of the stage just left.
  game.moveTo(selectLabel);
  game.state().stageScore = 0;
  showWaitingInterstitial(game);
}

}  // namespace

void defineNavigationHandlers(GameRoot& game) {
  defineMove(game, kP1Click, "gmenu");
  defineMove(game, kStage1Click, "lmenu");
  defineMove(game, kBonus1Click, "kateg5");
  defineMove(game, kBack1aClick, "lmenu");
  defineMove(game, kMenu1aClick, "gmenu");
  // Opener 3 leads to "kateg3". The bonus category is not in this range; kBonus1Click above is its
  // way in.
  for (int k = 1; k <= assets::numbers::kScoredCategories; ++k)
    defineMove(game, categoryOpener(k), "kateg" + std::to_string(k));

  // Opened from the main menu there is no stage to leave, so the exit button is moved out of view.
  // The category select puts it back, before a scored stage can be reached.
  game.define(kOpti1Click, [&game] {
    game.playSound(assets::sounds::kClick);
    setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsShownX);
    setX(game, paths::kExitButton, assets::layout::kOptionsHiddenX);
    showSaveNotice(game);
  });
  game.define(kProfile1aClick, [&game] {
    game.playSound(assets::sounds::kClick);
    setY(game, assets::names::kProfilePanel, assets::layout::kPanelShownY);
  });
  game.define(kProfile1bClick, [&game] {
    game.playSound(assets::sounds::kClick);
    setY(game, assets::names::kProfilePanel, assets::layout::kPanelHiddenY);
  });

  // Runs to the bonus category inclusive, so each category gets a show and hide pair for the panel
  // named with its suffix.
  for (int category = 1; category <= assets::numbers::kBonusCategory; ++category) {
    defineInfoPanel(game, category, assets::names::kInfoPanel + assets::categorySuffix(category));
  }

  // The in-stage menu button only brings the options panel into view; the stage plays on.
  for (HandlerName name : {kM1Click, kM1Clickb, kM1Clickc, kM1Clickd, kM2Clicke}) {
    // Five names share one body. Unlike kOpti1Click it plays no sound and leaves the exit button
    // where it is.
    game.define(name, [&game] {
      setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsShownX);
      showSaveNotice(game);
    });
  }
  game.define(kC1Click, [&game] {
    game.playSound(assets::sounds::kClick);
    setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsHiddenX);
  });

  // The label is built anew on each pass and copied into the handler, so exit 2 keeps "kateg2".
  // The options panel is slid away before the move, a step the result menu below does without.
  for (int k = 1; k <= assets::numbers::kBonusCategory; ++k) {
    const std::string select = "kateg" + std::to_string(k);
    game.define(stageExit(k), [&game, select] {
      setX(game, assets::names::kOptionsPanel, assets::layout::kOptionsHiddenX);
      leaveStage(game, select);
    });
  }
  for (int k = 1; k <= assets::numbers::kBonusCategory; ++k) {
    const std::string select = "kateg" + std::to_string(k);
    game.define(resultMenu(k), [&game, select] { leaveStage(game, select); });
  }
}

}  // namespace game
