/*
 * Gives each path and drawing direction an id, and writes to the draw list only what the drawing
 * layer lacks. idFor digests the path's commands and compares the result with the entry kept for
 * that address and direction; when they differ it defines the path under a fresh id. It also
 * stamps the entry with the frame counter, which endFrame advances and uses to age entries.
 */
#include "platform/web/path_cache.h"

#include <cstring>
#include <functional>

namespace platform {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void mix(std::uint64_t& h, std::uint64_t word) {
  h ^= word;
  h *= kFnvPrime;
}

// Mixes the bit pattern, so 0.0 and -0.0 count as different coordinates.
void mix(std::uint64_t& h, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  mix(h, bits);
}

// A sweep for unused entries is only worth it now and then.
constexpr long long kSweepEvery = 60;

}  // namespace

std::uint64_t pathDigest(const engine::Path& path) {
  std::uint64_t h = kFnvOffset;
  for (const engine::PathCommand& c : path.commands()) {
    mix(h, static_cast<std::uint64_t>(c.kind));
    switch (c.kind) {
      case engine::PathCommand::CubicTo:
        mix(h, c.p2.x);
        mix(h, c.p2.y);
        mix(h, c.p3.x);
        mix(h, c.p3.y);
        [[fallthrough]];
      case engine::PathCommand::MoveTo:
      case engine::PathCommand::LineTo:
        mix(h, c.p1.x);
        mix(h, c.p1.y);
        break;
      case engine::PathCommand::Close:
        break;
    }
  }
  return h;
}

std::size_t PathCache::KeyHash::operator()(const Key& k) const {
  return std::hash<const void*>{}(k.path) ^ static_cast<std::size_t>(k.reversed);
}

int PathCache::idFor(const engine::Path& path, bool reversed, DrawList& list) {
  const std::uint64_t digest = pathDigest(path);
  Entry& entry = entries_[Key{&path, reversed}];
  // Ids start at 1, so 0 marks an entry that the lookup above has just created.
  if (entry.id == 0 || entry.digest != digest) {
    if (entry.id != 0) {
      list.op(DrawOp::ForgetPath);
      list.put(entry.id);
    }
    entry.id = nextId_++;
    entry.digest = digest;
    list.definePath(entry.id, path, reversed);
  }
  entry.lastFrame = frame_;
  return entry.id;
}

void PathCache::endFrame(DrawList& list) {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 0 survives the sweep at 300, as the test is strict, and goes at
    // 360.
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      list.op(DrawOp::ForgetPath);
      list.put(it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
