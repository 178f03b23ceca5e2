#pragma once
// A running 64-bit digest of words: cheap enough to fold a whole display tree every frame, and
// wide enough that two different pictures do not meet by chance.

#include <bit>
#include <cstdint>

namespace engine {

class Digest {
 public:
  // One multiply and rotate per word keeps the walk over a whole tree within microseconds;
  // value() mixes the result fully, so digests folded into digests still spread every bit.
  Digest& add(std::uint64_t word) {
    state_ = (std::rotl(state_, 5) ^ word) * 0x517cc1b727220a95ull;
    return *this;
  }
  Digest& add(double value) { return add(std::bit_cast<std::uint64_t>(value)); }
  Digest& add(bool value) { return add(static_cast<std::uint64_t>(value ? 0x5a : 0xa5)); }
  std::uint64_t value() const {
    std::uint64_t z = state_ + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_ = 0x243f6a8885a308d3ull;
};

}  // namespace engine
