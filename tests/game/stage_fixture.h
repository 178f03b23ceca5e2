#pragma once
// Plays the real stage screens: the fixture walks the menus as a player does, with the
// categories bought and the stages opened through the save where a test needs them.

#include <string>

#include "assets/screen_numbers.h"
#include "engine/clip.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "game/game_fixture.h"
#include "game/save/stored_values.h"

namespace testing_support {

class StageFixture : public GameFixture {
 protected:
  // Buys every category and the bonus range without touching the purse.
  void unlockEverything() {
    game().save().replace(
        "levelUnl1",
        {{"unlock2", 2500.0}, {"unlock3", 2500.0}, {"unlock4", 2500.0}, {"unlock5C", 2500.0}, {"unlock6C", 2500.0}});
  }

  void setBest(int category, int stage, double best) {
    game().save().replace("levelU" + std::to_string(category),
                          {{"score" + std::to_string(stage) + assets::categorySuffix(category), best}});
  }

  // From wherever the game stands on the main menu to the stage-select screen of a category.
  void reachStageSelect(int category) {
    if (screen() != "gmenu") reachMainMenu();
    tap("stage1");
    ASSERT_EQ(screen(), "lmenu");
    tap("kateg" + std::to_string(category));
    ASSERT_EQ(screen(), "kateg" + std::to_string(category));
  }

  // Opens a stage through its stage button; earlier stages get the best that opens it.
  void playStage(int category, int stage) {
    if (screen() != "gmenu") reachMainMenu();
    unlockEverything();
    if (stage > 1) setBest(category, stage - 1, 30);
    reachStageSelect(category);
    headless.tick();  // the unlock handler opens the stage in the first tick
    tap("start" + std::to_string(stage));
    ASSERT_EQ(screen(), assets::stageLabel(category, stage));
  }

  // Puts the aim where the crosshair sees the target's bull (the scene at rest stands at the
  // negated aim), and fires once.
  void shootBull() {
    engine::Node& scene = object("mc_scene");
    const engine::Vec2 bull =
        engine::globalToLocal(scene, engine::screenBounds(object("mc_scene/mc_in/t1/bod10")).centre());
    object("mcPlayer").x = bull.x - object("player2").x;
    object("mcPlayer").y = bull.y - object("player2").y;
    headless.random().queue(0);
    headless.random().queue(0);
    fire();
  }

  // A second finger taps the fire button.
  void fire() {
    const engine::Vec2 c = centreOf("Fbtn_mc/F_btn1");
    headless.tapAt(c.x, c.y);
    headless.tick();
  }

  std::string text(const std::string& path) { return engine::asText(&object(path))->text; }
  double stored(const std::string& key, const std::string& field) {
    return game::numberOf(game().save().field(key, field)).value_or(-1);
  }
};

}  // namespace testing_support
