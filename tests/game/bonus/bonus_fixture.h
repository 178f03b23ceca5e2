#pragma once
// Plays the bonus range on the real game: the range is bought through the save, then reached
// from the main menu as a player does, and targets are shot by aiming the crosshair at them.

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "engine/text.h"
#include "game/game_fixture.h"
#include "game/save/stored_values.h"

namespace testing_support {

class BonusFixture : public GameFixture {
 protected:
  void SetUp() override { openBonusRange(); }

  // Both locks over the bonus button stand where a bought lock goes; the next launch places them so.
  void openBonusRange() {
    reachMainMenu();
    game().save().replace("levelUnl1", {{"unlock5C", 2500.0}, {"unlock6C", 2500.0}});
    headless.restart();
    reachMainMenu();
    tap("bonus1");
    ASSERT_EQ(screen(), "kateg5");
  }

  void enterStage(int stage) {
    tap("start" + std::to_string(stage));
    ASSERT_EQ(screen(), "lev" + std::to_string(stage) + "e");
  }

  void backToBonusRange() {
    tap("finish1/menuF1");
    ASSERT_EQ(screen(), "kateg5");
  }

  // The drawn part of a target that the crosshair must cover: a can's body, a bottle's glass.
  std::string drawnPart(const std::string& target) {
    for (const char* part : {"body", "glass"}) {
      if (find(target + "/" + part)) return target + "/" + part;
    }
    return target;
  }

  // Puts the crosshair on the target's middle and fires; the scene follows in the same tick.
  void shoot(const std::string& target) {
    const engine::Vec2 centre = engine::screenBounds(object(drawnPart(target))).centre();
    engine::Node& aim = object("mcPlayer");
    aim.x += centre.x - object("player2").x;
    aim.y += centre.y - object("player2").y;
    headless.random().queue(0);
    headless.random().queue(0);
    const engine::Vec2 fire = centreOf("Fbtn_mc/F_btn1");
    headless.tapAt(fire.x, fire.y);
    headless.tick();
  }

  // Shoots each target in turn, letting the scene's pulse settle after each.
  void shootAll(const std::vector<std::string>& targets) {
    for (const std::string& t : targets) {
      shoot(t);
      headless.tick(20);
    }
  }

  // The counted targets of a timed stage, in the order a test shoots them.
  static std::vector<std::string> targetsOf(int stage) {
    std::vector<std::string> out;
    if (stage == 1) {
      for (const char* n : {"t1", "t2", "t3", "t4", "t5", "t6", "b1", "b2", "b3"})
        out.push_back(std::string("mc_scene/in1/") + n);
    } else if (stage == 3) {
      for (int i = 1; i <= 6; ++i) out.push_back("mc_scene/mc_in/t" + std::to_string(i) + "b");
    } else {
      for (int i = 1; i <= 7; ++i) out.push_back("mc_scene/in1/t" + std::to_string(i));
    }
    return out;
  }

  // Plays a timed stage from the banner so that the stopwatch reads exactly `ms` at the end:
  // the last target falls, and the end counter stops the watch, in the middle of that step.
  void finishRunAt(int stage, double ms) {
    enterStage(stage);
    tap("timebanner1/timestart1");
    const double started = headless.runtime().now();
    std::vector<std::string> targets = targetsOf(stage);
    const std::string last = targets.back();
    targets.pop_back();
    shootAll(targets);
    // The final shot takes two ticks: the hit, then the counter's last frame.
    const double wait = ms + 50 - 2 * platform::HeadlessGame::kTickMs - (headless.runtime().now() - started);
    ASSERT_GT(wait, 0) << "the run is too short to end at " << ms;
    headless.wait(wait);
    shoot(last);
    headless.tick();
  }

  std::string text(const std::string& path) { return engine::asText(&object(path))->text; }
  double alpha(const std::string& path) { return object(path).alpha; }
  engine::Clip& clip(const std::string& path) { return *engine::asClip(&object(path)); }
  engine::StoredValue stored(const std::string& key) { return headless.store().read(key); }
  void storeText(const std::string& key, const std::string& value) {
    headless.store().write(key, value);
    headless.store().flush();
  }
  // The lit medal of a button or panel: 1 bronze, 2 silver, 3 gold, 0 none.
  int litMedal(const std::string& holder) {
    int lit = 0;
    for (int m = 1; m <= 3; ++m) {
      if (alpha(holder + "/med" + std::to_string(m)) == 1) lit = lit == 0 ? m : -1;
    }
    return lit;
  }
};

}  // namespace testing_support
