#pragma once
// Positions the artwork of several screens must share, the ones the game moves objects to, and
// the frame counts of the clips the game scripts.

#include "assets/game_numbers.h"
#include "engine/geometry.h"
#include "engine/logical_screen.h"

namespace assets::layout {

inline constexpr double kScreenWidth = engine::kScreenWidth;
inline constexpr double kScreenHeight = engine::kScreenHeight;

// Stage controls: the same place on the intro and on every stage, under the thumbs.
inline constexpr engine::Vec2 kJoystick{170, 590};
inline constexpr double kJoystickBaseRadius = 95;
inline constexpr engine::Rect kJoystickFrame{0, 360, 420, 390, false};  // Joy_okvir
inline constexpr engine::Vec2 kFireButton{1180, 600};
inline constexpr double kFireButtonRadius = 82;
inline constexpr engine::Vec2 kGun{1000, 786};  // the butt, below the bottom edge
inline constexpr engine::Vec2 kCrosshair{667, 506};
inline constexpr engine::Vec2 kScopeCrosshair{667, 375};  // category 4 and bonus stage 4
inline constexpr engine::Vec2 kParking{3970, 3552};
// The middle of the intro's aim bounds (x 80..800, y 100..670).
inline constexpr engine::Vec2 kAimStart{440, 385};
inline constexpr engine::Vec2 kSceneSize{2200, 1462.5};

// The intro's play button.
inline constexpr engine::Vec2 kPlayButton{667, 668};

// Panels and overlays, shown and hidden by moving them.
inline constexpr double kOptionsShownX = 667;
inline constexpr double kOptionsHiddenX = -1200;
inline constexpr double kOptionsY = 375;
inline constexpr double kExitButtonX = -366;  // Mmenu1 inside the options panel
inline constexpr double kProfileX = 667;
inline constexpr double kPanelShownY = 400;  // profile and info panels
inline constexpr double kPanelHiddenY = 1400;
inline constexpr double kResultY = 375;
// The result panels wait here, their veils wholly below the view.
inline constexpr double kResultHiddenY = 1500;
inline constexpr double kLockGoneY = 2500;
inline constexpr double kBannerHiddenY = -1500;  // start and head banners once tapped

// Menu screens.
inline constexpr engine::Vec2 kBonusButton{667, 610};
// The rows stand 170 apart, so the columns leave the same 20 between the 400-wide cards.
inline constexpr engine::Vec2 kCategoryButtons[] = {{457, 320}, {877, 320}, {457, 490}, {877, 490}};
static_assert(std::size(kCategoryButtons) == numbers::kScoredCategories);
inline constexpr double kCategoryButtonWidth = 400;
inline constexpr double kCategoryButtonHeight = 150;
inline constexpr double kTopBarY = 58;  // back, menu, coins and the rewarded-video button
inline constexpr engine::Vec2 kBackButton{92, kTopBarY};
// BACK and MENU, tall enough for a thumb on a phone.
inline constexpr double kNavButtonWidth = 148;
inline constexpr double kNavButtonHeight = 88;
inline constexpr engine::Vec2 kMenuButton{252, kTopBarY};
inline constexpr engine::Vec2 kCoinIcon{1188, kTopBarY};
// rew1's x by screen: main menu, category select, stage select, stages (off screen).
inline constexpr double kRewardMainMenuX = 1065;
inline constexpr double kRewardCategoriesX = 905;
inline constexpr double kRewardStageSelectX = 839;
inline constexpr double kRewardStageX = 3000;

}  // namespace assets::layout

// The lengths of the clips on whose frames the game hangs its scripts; the artwork builds each
// clip that long.
namespace assets::frames {

// The stage clock "timer1": 900 frames at 60 ticks a second are its 15 seconds.
inline constexpr int kStageClock = 900;
// The shot counter "brojac1": frames 1 to 10 count a stage's shots, the rest lead to the panel.
inline constexpr int kShots = 10;
inline constexpr int kShotCounter = 30;
// A can falls, a bottle breaks, a tossed bottle flies and lands on frame 19; the last frame is
// where each rests, spent.
inline constexpr int kCan = 23;
inline constexpr int kBottle = 19;
inline constexpr int kToss = 20;
inline constexpr int kTossLanded = 19;
// The toss stage's target mover "in1": its loop of tosses.
inline constexpr int kTossMover = 860;

}  // namespace assets::frames
