#pragma once
// The cards of the house-ad service: the game advertises its own ranges.

#include "engine/node.h"

namespace assets {

// What a card promotes: the ranges that can be bought, and the medals.
enum class AdOffer { LongRange, BonusRange, Gold, DuskRange };

// A full-screen interstitial card; child "close" is its close button (hidden until shown).
engine::NodePtr makeInterstitialCard(AdOffer offer);
// The rewarded-video card; child "progress/fill" scales from 0 to 1 in x as the video plays,
// child "close" is its close button.
engine::NodePtr makeVideoCard(AdOffer offer);
// Over a video card closed before its end: child "keep" goes on watching, child "leave" closes
// it without the reward.
engine::NodePtr makeForfeitQuestion();

}  // namespace assets
