#pragma once
// The headless ad network: it answers only when the runner or a test delivers an event, and the
// seam's recorder writes down every call the game makes on the way in.

#include <string>
#include <vector>

#include "game/kernel/ad_service.h"
#include "platform/seam/ad_recorder.h"

namespace platform {

class ScriptedAds {
 public:
  ScriptedAds() = default;
  ScriptedAds(const ScriptedAds&) = delete;
  ScriptedAds& operator=(const ScriptedAds&) = delete;

  // The service to hand the game. A rewarded video is ready once received and until shown; a
  // show with none received is recorded all the same; a shown interstitial is used up.
  game::AdService& service() { return recorder_; }

  // Marks "rewarded" or "interstitial" ready and emits ReceivedAd; false for any other type.
  bool receive(const std::string& adType);
  // Emits Rewarded with the reward.
  void reward(const std::string& rewardType, double amount);
  // Emits VideoStarted.
  void started();
  // Emits VideoClosed.
  void closed();

  // Whether an interstitial was received and not yet shown (the game has no way to ask).
  bool interstitialReady() const { return network_.interstitialReady; }
  // The calls since the previous take as "operation arguments" lines; the record starts afresh.
  std::vector<std::string> takeCalls();
  // Puts calls heard elsewhere ahead of the ones still to come.
  void keepCalls(std::vector<std::string> calls);

 private:
  class Network final : public game::AdService {
   public:
    void initialise(const std::string&) override {}
    void loadRewardedVideo(const std::string&) override {}
    bool rewardedVideoReady() override { return rewardedReady; }
    void showRewardedVideo() override { rewardedReady = false; }
    void setBannerUnit(const std::string&) override {}
    void loadInterstitial(const std::string&) override {}
    void showInterstitial() override { interstitialReady = false; }
    void deliver(const engine::AdEvent& event) { emit(event); }

    bool rewardedReady = false;
    bool interstitialReady = false;
  };

  Network network_;
  AdRecorder recorder_{network_};
  std::vector<std::string> kept_;
};

}  // namespace platform
