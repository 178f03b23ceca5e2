#pragma once
// Where the stage screens' own parts stand: the top bar, the spotting scope and the banners.

#include "engine/geometry.h"

namespace assets::stages::place {

inline constexpr double kTopBarY = 56;
inline constexpr engine::Vec2 kMenuButton{96, kTopBarY};
inline constexpr engine::Vec2 kShotCounter{346, kTopBarY};
inline constexpr engine::Vec2 kScore{667, 54};
inline constexpr engine::Vec2 kClock{884, kTopBarY};
// The spotting scope sits in the top right corner, clear of the bar and above the fire button.
inline constexpr engine::Vec2 kSpotter{1220, 128};  // rim and all inside the screen
inline constexpr double kSpotterRadius = 92;
inline constexpr double kSpotterRim = 12;
inline constexpr double kScopeRadius = 300;  // category 4's rifle scope, round the crosshair
// The cards' left column: clear of the top bar above, the joystick below and the target.
inline constexpr engine::Vec2 kStartBanner{230, 238};
// Over the start banner, hiding it whole until it is tapped away, and clear of the top bar.
inline constexpr engine::Vec2 kHowToBanner = kStartBanner;
inline constexpr engine::Vec2 kMedalToast{667, 168};

}  // namespace assets::stages::place
