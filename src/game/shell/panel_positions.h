#pragma once
// Where panels, overlays and banners stand when shown and when hidden; they are never created
// or destroyed for that.

namespace game {

inline constexpr double kOptionsShownX = 667;
inline constexpr double kOptionsHiddenX = -1200;
inline constexpr double kOptionsMenuButtonX = -366;  // inside the panel
inline constexpr double kPanelShownY = 400;          // profile and info panels
inline constexpr double kPanelHiddenY = 1400;
inline constexpr double kResultPanelY = 375;
inline constexpr double kBannerHiddenY = -1500;
inline constexpr double kUnlockedY = 2500;
inline constexpr double kRewardButtonStageX = 3000;

}  // namespace game
