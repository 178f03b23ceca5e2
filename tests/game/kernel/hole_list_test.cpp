// The holes list counts every hole of the run but must not keep a dead hole's memory: a weak
// reference to a node made with make_shared holds the node's whole block.

#include <gtest/gtest.h>
#include <cstddef>
#include <memory>

#include "game/kernel/hole_list.h"

namespace game {
namespace {

// Counts the blocks it hands out that are not yet given back.
inline int liveBlocks = 0;

template <typename T>
struct CountingAllocator {
  using value_type = T;
  CountingAllocator() = default;
  template <typename U>
  CountingAllocator(const CountingAllocator<U>&) {}
  T* allocate(std::size_t n) {
    ++liveBlocks;
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    --liveBlocks;
    std::allocator<T>().deallocate(p, n);
  }
  template <typename U>
  bool operator==(const CountingAllocator<U>&) const {
    return true;
  }
};

engine::NodePtr countedHole() {
  return std::allocate_shared<engine::Node>(CountingAllocator<engine::Node>{}, engine::NodeKind::Clip, "hole");
}

TEST(HoleList, CountsEveryHoleAndForgetsTheDeadOnes) {
  HoleList holes;
  const int before = liveBlocks;
  // Ten thousand shots, ten to a stage; the stage's scene owns its holes and goes with it.
  std::vector<engine::NodePtr> scene;
  for (int shot = 1; shot <= 10000; ++shot) {
    scene.push_back(countedHole());
    holes.push_back(scene.back());
    if (shot % 10 == 0 && shot < 10000) scene.clear();
  }
  EXPECT_EQ(holes.size(), 10000u);
  EXPECT_EQ(holes.live().size(), 10u);
  EXPECT_EQ(holes.live().front().get(), scene.front().get());
  // The last stage's ten, and no more than a sweep's worth of dead ones waiting.
  EXPECT_LE(liveBlocks - before, 64);
  scene.clear();
  EXPECT_TRUE(holes.live().empty());
  EXPECT_FALSE(holes.empty());
  holes.clear();
  EXPECT_TRUE(holes.empty());
  EXPECT_EQ(liveBlocks, before);
}

}  // namespace
}  // namespace game
