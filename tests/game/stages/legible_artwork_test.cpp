#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "game/stages/built_screen.h"

namespace {

using testing_support::BuiltScreen;

// An 844 x 390 phone shows a logical unit as 0.52 CSS px: 11 px of type is a 21-unit font.
constexpr double kSmallestFont = 21;

// The scene is the world the player looks at: a target's printed ring numbers and a range's signs
// are art, not words to read, and the spotting scope copies the scene.
const std::set<std::string> kWorld = {"mc_scene", "mc_scene2", "backpic", "select_back"};

struct Found {
  std::string path;
  std::string text;
  double size;
  bool reachable;
};

void collect(engine::Node& root, engine::Node& node, std::vector<Found>& out) {
  if (kWorld.count(node.name) > 0 && node.parent() == &root) return;
  // A text hidden itself holds a value for the game, not words for the player.
  engine::Text* t = engine::asText(&node);
  if (t && t->visible && t->text.find_first_not_of(" \n") != std::string::npos) {
    const engine::Affine m = engine::globalTransform(node);
    const double scale = std::sqrt(std::abs(m.determinant()));
    const std::string path = engine::pathOf(node, root);
    // A shadow copy sits before its text under the same name and reads the same.
    const engine::Text* reached = engine::asText(engine::findPath(root, path));
    const bool reachable = reached && reached->style.size == t->style.size && reached->text == t->text;
    out.push_back({path, t->text, t->style.size * scale, reachable});
  }
  for (const engine::NodePtr& c : node.children()) collect(root, *c, out);
}

std::vector<int> everyScreen() {
  std::vector<int> out;
  for (int s = 1; s <= 65; ++s) {
    if (!BuiltScreen(s).names().empty()) out.push_back(s);
  }
  return out;
}

class LegibleArtwork : public ::testing::TestWithParam<int> {};

// Every word on every screen is large enough on a phone, and a test walking the tree by paths
// (the page's seam) reaches each one.
TEST_P(LegibleArtwork, EveryTextIsPhoneSizedAndReachableByItsPath) {
  BuiltScreen built(GetParam());
  // The intro's title lands from afar: it is read where it comes to rest.
  if (engine::Clip* intro = engine::asClip(built.find("intro1"))) intro->gotoAndStop(intro->totalFrames());
  std::vector<Found> found;
  collect(built.root(), built.root(), found);
  for (const Found& f : found) {
    EXPECT_GE(f.size, kSmallestFont - 0.01) << "screen " << GetParam() << ": " << f.path << " \"" << f.text << "\"";
    EXPECT_TRUE(f.reachable) << "screen " << GetParam() << ": \"" << f.text << "\" has no path of its own: " << f.path;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LegibleArtwork, ::testing::ValuesIn(everyScreen()));

}  // namespace
