#pragma once
// The cards of the house-ad service: the game advertises its own ranges.

#include "engine/node.h"

namespace assets {

// A full-screen interstitial card; child "close" is its close button (hidden until shown).
engine::NodePtr makeInterstitialCard(int index);
// The rewarded-video card; child "progress/fill" scales from 0 to 1 in x as the video plays,
// child "close" is its close button.
engine::NodePtr makeVideoCard(int index);

}  // namespace assets
