// What a frame paints: all of it when the last frame is unknown, nothing when nothing changed,
// and otherwise where a screen object changed, less what an unchanged object above it covers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cairo/frame_damage.h"

namespace {

using platform::FrameDamage;
using platform::PixelBox;
using platform::PixelRegion;

// Boxes are left, top, width, height: the dot moves from {10, 10, 20, 20} to {50, 10, 20, 20}, and
// the box around both runs from 10 to 70, so is 60 wide.
const PixelBox kFrame{0, 0, 400, 300};

// A new look under the same id counts as a change; an opaque piece hides all of its box.
struct Piece {
  int id;
  std::uint64_t look;
  PixelBox box;
  bool opaque = false;
};

// The pixels the boxes cover, as a region to compare.
PixelRegion covered(const std::vector<PixelBox>& boxes) {
  PixelRegion r;
  for (const PixelBox& b : boxes) r.unite(PixelRegion(b));
  return r;
}

// Runs one whole frame. The damage object carries it over to the next call, so calling this twice
// on one object shows what a change paints.
std::vector<PixelBox> paint(FrameDamage& damage, const std::vector<Piece>& topmostFirst) {
  damage.begin();
  for (const Piece& p : topmostFirst) {
    damage.add(static_cast<std::uint64_t>(p.id), p.look, p.box, p.opaque ? PixelRegion(p.box) : PixelRegion());
  }
  return damage.paint(kFrame);
}

// Works on a copy, since subtract changes the region it is called on. An empty inner region is
// within any other.
bool within(const PixelRegion& inner, const PixelRegion& outer) {
  PixelRegion rest = inner;
  return rest.subtract(outer).empty();
}

// Near parts of what changed are painted as one box, so a frame paints all it must and may
// paint the box around each part.
TEST(FrameDamage, PaintsWhatChangedLessWhatStaysCovered) {
  const Piece panel{0, 1, {100, 50, 200, 150}, true};
  const Piece dot{1, 1, {10, 10, 20, 20}};
  const Piece scene{2, 1, {0, 0, 400, 300}, true};
  const Piece badge{3, 1, {150, 100, 40, 40}};
  const std::vector<Piece> before{panel, dot, badge, scene};
  struct Case {
    std::string name;
    std::vector<Piece> after;
    PixelRegion must, may;
  };
  // The place the dot left needs paint as much as the one it came to.
  PixelRegion dotMoved(dot.box);
  dotMoved.unite(PixelRegion({50, 10, 20, 20}));
  // What is left is a ring around the panel, and the box around a ring is the whole frame, hence
  // that case's wider limit.
  PixelRegion sceneOutsidePanel(kFrame);
  sceneOutsidePanel.subtract(PixelRegion(panel.box));
  const Case cases[] = {
      {"nothing changed", before, PixelRegion(), PixelRegion()},
      {"a piece moved", {panel, {1, 2, {50, 10, 20, 20}}, badge, scene}, dotMoved, PixelRegion({10, 10, 60, 20})},
      {"a piece wholly under an opaque one changed",
       {panel, dot, {3, 2, badge.box}, scene},
       PixelRegion(),
       PixelRegion()},
      {"a piece partly under an opaque one changed",
       {panel, dot, badge, {2, 2, scene.box, true}},
       sceneOutsidePanel,
       PixelRegion(kFrame)},
      {"a piece went", {panel, badge, scene}, PixelRegion(dot.box), PixelRegion(dot.box)},
      {"a piece came",
       {panel, dot, badge, {4, 1, {300, 250, 30, 30}}, scene},
       PixelRegion({300, 250, 30, 30}),
       PixelRegion({300, 250, 30, 30})},
      {"the pieces changed order", {dot, panel, badge, scene}, PixelRegion(kFrame), PixelRegion(kFrame)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no last frame, so the first paint covers all and the second is
    // measured against the before list alone.
    FrameDamage damage;
    EXPECT_TRUE(within(PixelRegion(kFrame), covered(paint(damage, before)))) << "the first frame paints all";
    const PixelRegion painted = covered(paint(damage, c.after));
    EXPECT_TRUE(within(c.must, painted));
    EXPECT_TRUE(within(painted, c.may));
  }
}

TEST(FrameDamage, ForgettingTheLastFramePaintsItAll) {
  FrameDamage damage;
  const std::vector<Piece> pieces{{0, 1, {10, 10, 20, 20}}};
  paint(damage, pieces);
  // Without this the second, identical frame would paint nothing.
  damage.forget();
  EXPECT_TRUE(within(PixelRegion(kFrame), covered(paint(damage, pieces))));
}

// The first two boxes overlap in the 10 by 10 square at (40, 40), and the last runs to (415, 315),
// past the frame's corner.
TEST(FrameDamage, BoxesPaintedAtOnceNeverShareAPixel) {
  const std::vector<PixelBox> merged =
      platform::mergedBoxes({{0, 0, 50, 50}, {40, 40, 50, 50}, {200, 200, 10, 10}, {395, 295, 20, 20}}, kFrame);
  for (size_t i = 0; i < merged.size(); ++i) {
    EXPECT_TRUE(kFrame.holds(merged[i]));
    for (size_t j = i + 1; j < merged.size(); ++j) {
      PixelRegion both(merged[i]);
      EXPECT_TRUE(both.intersect(PixelRegion(merged[j])).empty());
    }
  }
  // The last box is cut to the frame here: 400 - 395 and 300 - 295 leave 5 by 5.
  const PixelRegion wanted = covered({{0, 0, 50, 50}, {40, 40, 50, 50}, {200, 200, 10, 10}, {395, 295, 5, 5}});
  EXPECT_TRUE(within(wanted, covered(merged))) << "every changed pixel is painted";
}

}  // namespace
