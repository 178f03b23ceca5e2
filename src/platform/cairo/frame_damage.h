#pragma once
// Which pixels of a frame can differ from the last frame painted into the same surface, from
// what each screen object draws and where: the renderer then paints those boxes alone.

#include <cstdint>
#include <vector>

#include "platform/cairo/pixel_region.h"
#include "platform/layers/layer_pixels.h"

namespace platform {

class FrameDamage {
 public:
  // Starts surveying a frame; its screen objects follow from the topmost down.
  void begin();
  // One screen object: a digest of all it draws (how it is drawn included), the pixels it can
  // reach and those it will cover opaquely.
  void add(std::uint64_t id, std::uint64_t look, const PixelBox& box, PixelRegion opaque);
  // What the objects surveyed so far cover opaquely: nothing under it shows.
  const PixelRegion& covered() const { return covered_; }

  // The boxes of `frame` to paint: all of it unless the last frame painted is known (and its
  // screen objects stand in the same order), else those that can differ from it. Remembers this
  // frame as the last one painted.
  std::vector<PixelBox> paint(const PixelBox& frame);
  // The last frame painted is unknown from now on (the surface lost it or changed size).
  void forget() { known_ = false; }

 private:
  struct Piece {
    std::uint64_t id = 0;
    std::uint64_t look = 0;
    PixelBox box;
    PixelRegion opaque;
  };
  bool sameOrder() const;
  std::vector<PixelBox> changedBoxes() const;

  std::vector<Piece> now_, last_;
  PixelRegion covered_;
  bool known_ = false;
};

// Boxes cut to `frame` and merged until none overlaps another.
std::vector<PixelBox> mergedBoxes(std::vector<PixelBox> boxes, const PixelBox& frame);

}  // namespace platform
