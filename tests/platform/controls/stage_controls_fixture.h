#pragma once
// The controls every stage lays out, with each press, release and tap on them logged: the
// joystick's frame Joy_okvir 50..250 x 500..700 around the joystick's centre (150, 600), and the
// fire button Fbtn_mc/F_btn1 at 1100..1200 x 520..620.

#include <string>
#include <vector>

#include "engine/fixtures.h"
#include "engine/node.h"

namespace platform::testing {

inline void addStageControls(engine::Node& root, std::vector<std::string>& log) {
  engine::testing::logEveryEvent(root.addChild(engine::testing::boxSprite("Joy_okvir", 50, 500, 200, 200)), "frame",
                                 log);
  engine::NodePtr joystick = engine::makeSprite("joystick");
  joystick->x = 150;
  joystick->y = 600;
  root.addChild(joystick);
  engine::NodePtr fireClip = engine::makeSprite("Fbtn_mc");
  fireClip->x = 1100;
  fireClip->y = 520;
  engine::testing::logEveryEvent(fireClip->addChild(engine::testing::boxSprite("F_btn1", 0, 0, 100, 100)), "fire", log);
  root.addChild(fireClip);
}

}  // namespace platform::testing
