// When a canvas stops keeping a subtree as a layer and draws it directly, and when it takes it
// back: a subtree that changes two frames running is drawn directly, and stays so through the
// short rests of a thumb on the joystick until it has held still for a while.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/layer_pixels.h"

namespace {

// One frame of a layer's life: its content, or a frame the canvas did not draw at all.
struct Seen {
  std::uint64_t content;
  bool drawn = true;
};

// Whether the layer was drawn directly after each frame drawn.
std::vector<bool> directness(const std::vector<Seen>& frames) {
  engine::LayerHistory history;
  std::vector<bool> out;
  std::uint64_t frame = 0;
  for (const Seen& seen : frames) {
    ++frame;
    if (!seen.drawn) continue;
    history.see(frame, seen.content, engine::Affine{});
    out.push_back(history.drawDirectly());
  }
  return out;
}

std::vector<Seen> still(std::uint64_t content, int frames) { return std::vector<Seen>(frames, Seen{content}); }

std::vector<Seen> operator+(std::vector<Seen> a, const std::vector<Seen>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LayerHistory, ALayerThatChangesOnceStaysKept) {
  EXPECT_EQ(directness(still(1, 3) + still(2, 3)), std::vector<bool>(6, false));
}

TEST(LayerHistory, TwoChangesRunningDrawItDirectlyThroughShortRests) {
  // Bursts of movement with two still frames between them, as a thumb on the joystick gives.
  const std::vector<Seen> bursts = still(1, 1) + still(2, 1) + still(3, 1) + still(3, 2) + still(4, 1) +
                                   still(5, 1) + still(5, 2) + still(6, 1);
  const std::vector<bool> direct = directness(bursts);
  EXPECT_FALSE(direct[0]);
  EXPECT_FALSE(direct[1]);
  for (std::size_t i = 2; i < direct.size(); ++i) EXPECT_TRUE(direct[i]) << "frame " << i;
}

TEST(LayerHistory, HoldingStillLongEnoughKeepsItAsALayerAgain) {
  const std::vector<bool> direct = directness(still(1, 1) + still(2, 1) + still(3, 1) + still(3, engine::kCalmFrames));
  EXPECT_TRUE(direct[direct.size() - 2]);
  EXPECT_FALSE(direct.back());
}

TEST(LayerHistory, AFrameNotDrawnStartsItsHistoryAfresh) {
  const std::vector<bool> direct =
      directness(still(1, 1) + still(2, 1) + still(3, 1) + std::vector<Seen>{{3, false}} + still(3, 1));
  EXPECT_TRUE(direct[2]);
  EXPECT_FALSE(direct.back());
}

}  // namespace
