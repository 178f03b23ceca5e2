#pragma once
// Every back end's ad calls are written down here, so the runner and the web page report them
// in the same words.

#include <string>
#include <vector>

#include "game/kernel/ad_service.h"

namespace platform {

// Records each call as "operation arguments"; the inner service's events come out of this one.
class AdRecorder final : public game::AdService {
 public:
  // Takes over the inner service's event sink, so its events come out of this service.
  explicit AdRecorder(game::AdService& inner);
  void initialise(const std::string& unitId) override;
  void loadRewardedVideo(const std::string& unitId) override;
  bool rewardedVideoReady() override;
  void showRewardedVideo() override;
  void setBannerUnit(const std::string& unitId) override;
  void loadInterstitial(const std::string& unitId) override;
  void showInterstitial() override;
  // The calls since the previous take, in order.
  std::vector<std::string> takeCalls();

 private:
  game::AdService& inner_;
  std::vector<std::string> calls_;
};

}  // namespace platform
