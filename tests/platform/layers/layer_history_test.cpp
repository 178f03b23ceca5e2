// When a canvas stops keeping a subtree as a layer and draws it directly, and when it takes it
// back: a subtree that changes two frames running is drawn directly, and kept again once it
// holds still.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/layers/layer_pixels.h"

namespace {

// One frame of a layer's life: its content, or a frame the canvas did not draw at all.
struct Seen {
  std::uint64_t content;
  bool drawn = true;
};

// Whether the layer was drawn directly after each frame drawn.
std::vector<bool> directness(const std::vector<Seen>& frames) {
  platform::LayerHistory history;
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

std::vector<Seen> still(std::uint64_t content, std::size_t frames) { return std::vector<Seen>(frames, Seen{content}); }

std::vector<Seen> operator+(std::vector<Seen> a, const std::vector<Seen>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LayerHistory, ALayerThatChangesOnceStaysKept) {
  EXPECT_EQ(directness(still(1, 3) + still(2, 3)), std::vector<bool>(6, false));
}

TEST(LayerHistory, TwoChangesRunningDrawItDirectlyUntilItHoldsStill) {
  const std::vector<bool> direct = directness(still(1, 1) + still(2, 1) + still(3, 1) + still(4, 1) + still(4, 2));
  EXPECT_EQ(direct, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST(LayerHistory, AFrameNotDrawnStartsItsHistoryAfresh) {
  const std::vector<bool> direct =
      directness(still(1, 1) + still(2, 1) + still(3, 1) + std::vector<Seen>{{4, false}} + still(5, 1));
  EXPECT_TRUE(direct[2]);
  EXPECT_FALSE(direct.back());
}

}  // namespace
