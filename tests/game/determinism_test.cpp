// The same scripted session on the same seed must leave the same display tree and store.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "platform/headless/headless_game.h"
#include "platform/store/json/store_json.h"

namespace {

void describe(engine::Node& node, std::ostringstream& out) {
  out << node.name << ' ' << node.x << ' ' << node.y << ' ' << node.scaleX << ' ' << node.scaleY << ' ' << node.rotation
      << ' ' << node.alpha << ' ' << node.visible;
  if (const auto* clip = engine::asClip(&node)) out << " f" << clip->currentFrame();
  if (const auto* text = engine::asText(&node)) out << " t" << text->text;
  out << '\n';
  for (const auto& c : node.children()) describe(*c, out);
}

void tap(platform::HeadlessGame& g, const char* path) {
  const engine::Vec2 c = engine::screenBounds(*engine::findPath(g.root(), path)).centre();
  g.tapAt(c.x, c.y);
}

// A player walks to the first stage, plays it through with the joystick and the fire button,
// and returns to the stage select.
std::string playSession(std::uint64_t seed) {
  platform::HeadlessOptions options;
  options.seed = seed;
  platform::HeadlessGame g(options);
  for (const char* path : {"play1", "stage1", "kateg1", "start1", "headbanner1/timestart2", "timebanner1/timestart1"}) {
    tap(g, path);
  }
  const engine::Vec2 joystick{g.game().state()._startX, g.game().state()._startY};
  for (int shot = 0; shot < 10; ++shot) {
    g.down(1, joystick.x, joystick.y);
    g.move(1, joystick.x + 30 - 7 * shot, joystick.y - 20 + 5 * shot);
    g.tick(7);
    tap(g, "Fbtn_mc/F_btn1");
    g.tick();
    g.up(1, joystick.x, joystick.y);
    g.tick(3);
  }
  g.tick(30);
  std::ostringstream out;
  describe(g.root(), out);
  tap(g, "finish1/menuF1");
  g.tick();
  out << platform::storeToJson(g.store()).dump();
  return out.str();
}

TEST(Determinism, ASessionReplaysToTheSameTreeAndStore) {
  const std::string first = playSession(7);
  // Compared whole, but not printed: the digest runs to hundreds of lines.
  EXPECT_TRUE(first == playSession(7));
  EXPECT_NE(first.find("finish1 667 375"), std::string::npos) << "the session plays to the result panel";
  // The recoil draws from the seed, so another seed lands elsewhere.
  EXPECT_FALSE(first == playSession(8));
}

}  // namespace
