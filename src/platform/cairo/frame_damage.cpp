#include "platform/cairo/frame_damage.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

bool sameBox(const PixelBox& a, const PixelBox& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Boxes that overlap, or come within `gap` pixels of each other.
bool near(const PixelBox& a, const PixelBox& b, int gap = 0) {
  return !a.empty() && !b.empty() && a.left < b.left + b.width + gap && b.left < a.left + a.width + gap &&
         a.top < b.top + b.height + gap && b.top < a.top + a.height + gap;
}

PixelBox unionOf(const PixelBox& a, const PixelBox& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return {left, top, right - left, bottom - top};
}

PixelBox boxOf(const pixman_box32_t& b) { return {b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1}; }

// Past this many boxes, walking the tree once a box costs more than the pixels it spares.
constexpr size_t kMostBoxes = 12;
// Parts of a region this near are painted as one box.
constexpr int kClusterGap = 48;

// Merges every pair of boxes that are near each other into the box around both, until none is.
void mergeNear(std::vector<PixelBox>& boxes, int gap) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (near(boxes[i], boxes[j], gap)) {
          boxes[i] = unionOf(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          --j;
        }
      }
    }
  }
}

// The boxes around the parts of a region (a ring makes one box, two far spots two).
std::vector<PixelBox> clustersOf(const PixelRegion& region) {
  int count = 0;
  const pixman_box32_t* rects = pixman_region32_rectangles(region.get(), &count);
  std::vector<PixelBox> boxes;
  for (int i = 0; i < count; ++i) {
    const PixelBox r = boxOf(rects[i]);
    const auto joins =
        std::find_if(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return near(b, r, kClusterGap); });
    if (joins == boxes.end()) {
      boxes.push_back(r);
    } else {
      *joins = unionOf(*joins, r);
    }
  }
  mergeNear(boxes, kClusterGap);
  return boxes;
}

}  // namespace

void FrameDamage::begin() {
  now_.clear();
  covered_ = PixelRegion();
}

void FrameDamage::add(std::uint64_t id, std::uint64_t look, const PixelBox& box, PixelRegion opaque) {
  covered_.unite(opaque);
  now_.push_back({id, look, box, std::move(opaque)});
}

bool FrameDamage::sameOrder() const {
  std::unordered_map<std::uint64_t, size_t> at;
  for (size_t i = 0; i < last_.size(); ++i) at.emplace(last_[i].id, i);
  size_t previous = 0;
  bool first = true;
  for (const Piece& p : now_) {
    const auto found = at.find(p.id);
    if (found == at.end()) continue;
    if (!first && found->second <= previous) return false;
    previous = found->second;
    first = false;
  }
  return true;
}

// A changed object can alter the pixels it reaches now and those it reached before, except
// where an unchanged object above it covers them opaquely in both frames.
std::vector<PixelBox> FrameDamage::changedBoxes() const {
  std::unordered_map<std::uint64_t, const Piece*> before;
  for (const Piece& p : last_) before.emplace(p.id, &p);
  std::vector<PixelBox> boxes;
  PixelRegion coveredAbove;
  for (const Piece& p : now_) {
    const auto found = before.find(p.id);
    const Piece* was = found == before.end() ? nullptr : found->second;
    if (was && was->look == p.look && sameBox(was->box, p.box)) {
      coveredAbove.unite(p.opaque);
      continue;
    }
    PixelRegion reach(p.box);
    if (was) reach.unite(PixelRegion(was->box));
    reach.subtract(coveredAbove);
    for (const PixelBox& b : clustersOf(reach)) boxes.push_back(b);
  }
  for (const Piece& p : now_) before.erase(p.id);
  for (const auto& [id, gone] : before) boxes.push_back(gone->box);
  return boxes;
}

std::vector<PixelBox> FrameDamage::paint(const PixelBox& frame) {
  std::vector<PixelBox> boxes;
  if (!known_ || !sameOrder()) {
    boxes.push_back(frame);
  } else {
    boxes = mergedBoxes(changedBoxes(), frame);
  }
  last_ = std::move(now_);
  now_.clear();
  known_ = true;
  return boxes;
}

std::vector<PixelBox> mergedBoxes(std::vector<PixelBox> boxes, const PixelBox& frame) {
  // Boxes painted at once must not share a pixel, and a box must not cut a drawing that
  // changed, so boxes that overlap become the box around both.
  for (PixelBox& b : boxes) b = overlapOf(b, frame);
  std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
  mergeNear(boxes, 0);
  if (boxes.size() > kMostBoxes) {
    PixelBox all = boxes.front();
    for (const PixelBox& b : boxes) all = unionOf(all, b);
    boxes.assign(1, all);
  }
  return boxes;
}

}  // namespace platform
