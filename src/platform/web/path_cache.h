#pragma once
// The page's drawing layer keeps a Path2D for every path it has been shown, under an id, so a
// frame sends only the paths that are new or changed.
//
// An engine::Path carries no generation counter of its own, so an entry's generation is a digest
// of the path's commands: a path that was edited, or a new path that took a freed one's address,
// is defined again; one with the same commands keeps the Path2D, which is still right.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/path.h"
#include "platform/web/draw_list.h"

namespace platform {

class PathCache {
 public:
  // Frames an unused entry is kept before the drawing layer is told to let it go.
  static constexpr long long kKeepFrames = 300;

  // The id of the path's Path2D (traced backwards when reversed), defined in list if needed.
  int idFor(const engine::Path& path, bool reversed, DrawList& list);
  // Ends a frame: entries unused for kKeepFrames are forgotten, here and in the drawing layer.
  void endFrame(DrawList& list);
  // Paths the drawing layer holds now.
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    const engine::Path* path;
    bool reversed;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::uint64_t digest = 0;
    int id = 0;
    long long lastFrame = 0;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  int nextId_ = 1;
  long long frame_ = 0;
};

// A digest of the path's commands: equal commands give equal digests.
std::uint64_t pathDigest(const engine::Path& path);

}  // namespace platform
