#include "game/shell/navigation.h"

#include <string>

#include "assets/layout.h"
#include "game/economy/advertising.h"
#include "game/shell/game_root.h"
#include "game/shell/placed_objects.h"

namespace game {
namespace {



// A click that plays the menu sound and moves on.
void defineMove(GameRoot& game, const std::string& name, std::string label) {
  game.define(name, [&game, label] {
    game.playSound("Click1");
    game.moveTo(label);
  });
}

// An info panel: the button shows it, a tap on the panel hides it; the sound comes last.
void defineInfoPanel(GameRoot& game, const std::string& showName, const std::string& hideName,
                     std::string panel) {
  game.define(showName, [&game, panel] {
    setY(game, panel.c_str(), assets::layout::kPanelShownY);
    game.playSound("Click1");
  });
  game.define(hideName, [&game, panel] {
    setY(game, panel.c_str(), assets::layout::kPanelHiddenY);
    game.playSound("Click1");
  });
}

// Leaving a stage for its stage-select screen: the entry script there runs before the reset.
void leaveStage(GameRoot& game, const std::string& selectLabel) {
  game.moveTo(selectLabel);
  game.state().cpuScore = 0;
  showWaitingInterstitial(game);
}

}  // namespace

void defineNavigationHandlers(GameRoot& game) {
  defineMove(game, "p1Click", "gmenu");
  defineMove(game, "stage1Click", "lmenu");
  defineMove(game, "bonus1Click", "kateg5");
  defineMove(game, "back1aClick", "lmenu");
  defineMove(game, "menu1aClick", "gmenu");
  for (int k = 1; k <= 4; ++k) {
    defineMove(game, "kateg" + std::to_string(k) + "Click", "kateg" + std::to_string(k));
  }

  game.define("opti1Click", [&game] {
    game.playSound("Click1");
    setX(game, "menu99", assets::layout::kOptionsShownX);
    setX(game, "menu99/Mmenu1", assets::layout::kOptionsHiddenX);
  });
  game.define("profile1aClick", [&game] {
    game.playSound("Click1");
    setY(game, "profile1b", assets::layout::kPanelShownY);
  });
  game.define("profile1bClick", [&game] {
    game.playSound("Click1");
    setY(game, "profile1b", assets::layout::kPanelHiddenY);
  });

  defineInfoPanel(game, "i1Click", "i1aClick", "info1a");
  for (const char* letter : {"b", "c", "d", "e"}) {
    const std::string l = letter;
    defineInfoPanel(game, "i1" + l + "Click", "i1a" + l + "Click", "info1a" + l);
  }

  // The in-stage menu button only brings the options panel into view; the stage plays on.
  for (const char* name : {"m1Click", "m1Clickb", "m1Clickc", "m1Clickd", "m2Clicke"}) {
    game.define(name, [&game] { setX(game, "menu99", assets::layout::kOptionsShownX); });
  }
  game.define("c1Click", [&game] {
    game.playSound("Click1");
    setX(game, "menu99", assets::layout::kOptionsHiddenX);
  });

  for (int k = 1; k <= 5; ++k) {
    const std::string select = "kateg" + std::to_string(k);
    game.define("Mm" + std::to_string(k) + "Click", [&game, select] {
      setX(game, "menu99", assets::layout::kOptionsHiddenX);
      leaveStage(game, select);
    });
  }
  const char* const resultMenus[] = {"mfClick1", "mfClick1b", "mfClick1c", "mfClick1d", "mfClick1e"};
  for (int k = 1; k <= 5; ++k) {
    const std::string select = "kateg" + std::to_string(k);
    game.define(resultMenus[k - 1], [&game, select] { leaveStage(game, select); });
  }
}

}  // namespace game
