#pragma once
// A small shooting scene built by hand on the main menu, for the handlers that read the probe:
// the scene at its resting size, a target with rings and statistics regions, the second view,
// the aim point, the crosshair and the probe.

#include "engine/clip.h"
#include "engine/node.h"
#include "game/game_fixture.h"

namespace testing_support {

inline engine::NodePtr disc(const char* name, double cx, double cy, double r) {
  return engine::makeShape(name, {engine::filled(engine::Path().circle(cx, cy, r), engine::Color::hex(0xffffff))});
}

// A ring between two radii, drawn as two circles under the even-odd rule.
inline engine::NodePtr ring(const char* name, double cx, double cy, double inner, double outer) {
  engine::Path p;
  p.circle(cx, cy, outer).circle(cx, cy, inner);
  return engine::makeShape(name,
                           {engine::filled(std::move(p), engine::Color::hex(0xffffff), engine::FillRule::EvenOdd)});
}

class SceneFixture : public GameFixture {
 public:
  // Scene coordinates of the target's centre and of its gold mark.
  static constexpr double kTargetX = 1107, kTargetY = 891;
  static constexpr double kGoldDx = 60;

  void SetUp() override {
    reachMainMenu();
    auto& root = headless.root();
    auto aim = engine::makeSprite("mcPlayer");
    root.addChild(aim);
    auto scene = engine::makeSprite("mc_scene");
    scene->graphics.push_back(engine::filled(engine::Path().rect(0, 0, 2200, 1462.5), engine::Color::hex(0x336633)));
    auto inner = engine::makeSprite("mc_in");
    auto target = engine::makeSprite("t1");
    target->x = kTargetX;
    target->y = kTargetY;
    target->addChild(ring("bod7", 0, 0, 30, 40));
    target->addChild(ring("bod8", 0, 0, 20, 30));
    target->addChild(ring("bod9", 0, 0, 10, 20));
    target->addChild(disc("bod10", 0, 0, 10));
    target->addChild(ring("gbod9", kGoldDx, 0, 4, 8));
    target->addChild(disc("gbod10", kGoldDx, 0, 4));
    target->addChild(disc("stat1", 0, 0, 40));
    target->addChild(disc("stat2", kGoldDx, 0, 8));
    inner->addChild(target);
    scene->addChild(inner);
    root.addChild(scene);
    auto view = engine::makeSprite("mc_scene2");
    root.addChild(view);
    auto crosshair = engine::makeSprite("player2");
    crosshair->x = 667;
    crosshair->y = 506;
    root.addChild(crosshair);
    auto probe =
        engine::makeShape("Bullet", {engine::filled(engine::Path().rect(-1, -1, 2, 2), engine::Color::hex(0))});
    auto probeSprite = engine::makeSprite("Bullet");
    probeSprite->addChild(probe);
    probeSprite->x = 3970;
    probeSprite->y = 3552;
    root.addChild(probeSprite);
    use("followMouse");
    headless.log().takeLines();
  }

  // Aims so that the crosshair sees this scene point, and lets the scene follow.
  void aimAt(double sceneX, double sceneY) {
    object("mcPlayer").x = sceneX - 667;
    object("mcPlayer").y = sceneY - 506;
    object("mc_scene").x = -object("mcPlayer").x;
    object("mc_scene").y = -object("mcPlayer").y;
  }

  // What a fire handler does to the probe.
  void fireProbe() {
    object("Bullet").x = 667;
    object("Bullet").y = 506;
  }

  // Tests name handlers as the runner shows them, not through the game's constants.
  void use(std::string_view handler) { game().addTick(game::HandlerName(handler)); }
};

}  // namespace testing_support
