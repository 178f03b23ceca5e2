#pragma once
// The headless ad network: it writes down every call the game makes, and answers only when
// the runner or a test delivers an event.

#include <string>
#include <utility>
#include <vector>

#include "engine/ads.h"

namespace platform {

class ScriptedAds final : public engine::AdService {
 public:
  void initialise(const std::string& unitId) override;
  void loadRewardedVideo(const std::string& unitId) override;
  // True once a rewarded video was received and until it is shown.
  bool rewardedVideoReady() override;
  // Uses up the received video; a show with none received is recorded all the same.
  void showRewardedVideo() override;
  void setBannerUnit(const std::string& unitId) override;
  void loadInterstitial(const std::string& unitId) override;
  // Uses up the received interstitial.
  void showInterstitial() override;

  // Marks "rewarded" or "interstitial" ready and emits ReceivedAd; false for any other type.
  bool receive(const std::string& adType);
  // Emits Rewarded with the reward.
  void reward(const std::string& rewardType, double amount);
  // Emits VideoStarted.
  void started();
  // Emits VideoClosed.
  void closed();

  // Whether an interstitial was received and not yet shown (the game has no way to ask).
  bool interstitialReady() const { return interstitialReady_; }
  // The calls since the previous take as "operation arguments" lines; the record starts afresh.
  std::vector<std::string> takeCalls();
  // Puts calls heard elsewhere ahead of the ones still to come.
  void keepCalls(std::vector<std::string> calls);

 private:
  void record(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  bool rewardedReady_ = false;
  bool interstitialReady_ = false;
};

}  // namespace platform
