#pragma once
// What the ad network tells the game; the runtime delivers each event between ticks.

#include <string>

namespace engine {

enum class AdEventKind { ReceivedAd, Rewarded, VideoStarted, VideoClosed };

// What an ad event carries; only Rewarded fills the reward.
struct AdEvent {
  AdEventKind kind = AdEventKind::ReceivedAd;
  std::string adType;       // "rewarded" or "interstitial" for ReceivedAd
  std::string rewardType;   // for Rewarded
  double rewardAmount = 0;  // for Rewarded
};

}  // namespace engine
