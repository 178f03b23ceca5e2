#pragma once
// Drives the real game on the headless back end, as the runner does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/node_path.h"
#include "platform/headless/headless_game.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
 protected:
  platform::HeadlessGame headless;

  game::GameRoot& game() { return headless.game(); }
  game::GameState& state() { return headless.game().state(); }
  engine::Node* find(const std::string& path) { return engine::findPath(headless.root(), path); }

  engine::Node& object(const std::string& path) {
    engine::Node* node = find(path);
    if (!node) throw std::runtime_error("no object at " + path);
    return *node;
  }

  engine::Vec2 centreOf(const std::string& path) { return engine::screenBounds(object(path)).centre(); }

  // A finger taps the object: on the primary finger that is a tap and a click.
  void tap(const std::string& path) {
    const engine::Vec2 c = centreOf(path);
    headless.tapAt(c.x, c.y);
  }

  std::vector<std::string> tickList() { return headless.runtime().tickList().names(); }
  std::string screen() { return headless.game().screenLabel(); }

  // From the intro through the play button to the main menu (from elsewhere, straight there).
  void reachMainMenu() {
    if (screen().empty()) tap("play1");
    if (screen() != "gmenu") game().moveTo("gmenu");
    ASSERT_EQ(screen(), "gmenu");
  }
};

}  // namespace testing_support
