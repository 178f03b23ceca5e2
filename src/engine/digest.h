#pragma once
// A running 64-bit digest of words: cheap enough to fold a whole display tree every frame, and
// wide enough that two different pictures never meet by chance.

#include <bit>
#include <cstdint>

namespace engine {

class Digest {
 public:
  Digest& add(std::uint64_t word) {
    // One multiply-xorshift round per word (the finaliser of splitmix64) spreads every bit.
    std::uint64_t z = (state_ ^ word) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    state_ = z ^ (z >> 31);
    return *this;
  }
  Digest& add(double value) { return add(std::bit_cast<std::uint64_t>(value)); }
  Digest& add(bool value) { return add(static_cast<std::uint64_t>(value ? 0x5a : 0xa5)); }
  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0x243f6a8885a308d3ull;
};

}  // namespace engine
