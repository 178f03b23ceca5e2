#pragma once
// Lock overlays: a padlock card that lies over a button and takes its taps until bought.

#include <string>

#include "assets/layout.h"
#include "engine/clip.h"

namespace assets {

struct LockDef {
  std::string name = {};
  double x = 0, y = 0;               // the centre, over the centre of the button it covers
  double width = 420, height = 120;  // the area that takes the button's taps
  // The card drawn inside that area, when it should match the button's own size (0: the area).
  double cardWidth = 0, cardHeight = 0;
  double radius = 26;
  int price = 0;             // shown beside a coin; 0 shows no price
  std::string message = {};  // shown instead of a price when there is no price
  std::string caption = {};  // what the lock keeps closed, shown above the padlock; may be empty
};

// The frames of an animated overlay: it rests on frame 1, a refused purchase plays frames 2 to
// 69 (frame 70 returns it to rest), and the unlock animation starts at the frame labelled with
// the overlay's name; frame 90 sends the overlay off screen to y 2500.
namespace lockFrames {
inline constexpr int kRest = 1;
inline constexpr int kRefusalEnd = 70;
inline constexpr int kUnlock = 71;
inline constexpr int kGone = 90;
inline constexpr double kGoneY = layout::kLockGoneY;
}  // namespace lockFrames

// A padlock `size` tall centred on its origin; its shackle is the child "shackle".
engine::NodePtr makePadlock(double size);

// The animated overlay of an unlock that can be bought.
engine::ClipPtr makeLockOverlay(const LockDef& def);
// A plain cover with a padlock and a message: no animation, no frames.
engine::NodePtr makeLockCover(const LockDef& def);

}  // namespace assets
