#pragma once
#include <functional>
#include <string>

namespace engine {

enum class AdEventKind { ReceivedAd, Rewarded, VideoStarted, VideoClosed };

// What an ad event carries; only Rewarded fills the reward.
struct AdEvent {
  AdEventKind kind = AdEventKind::ReceivedAd;
  std::string adType;        // "rewarded" or "interstitial" for ReceivedAd
  std::string rewardType;    // for Rewarded
  double rewardAmount = 0;   // for Rewarded
};

// The ad network. Events go to the sink the runtime installs and are delivered between ticks.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialise(const std::string& unitId) = 0;
  virtual void loadRewardedVideo(const std::string& unitId) = 0;
  virtual bool rewardedVideoReady() = 0;
  virtual void showRewardedVideo() = 0;
  virtual void setBannerUnit(const std::string& unitId) = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual void showInterstitial() = 0;

  using Sink = std::function<void(const AdEvent&)>;
  void setEventSink(Sink sink) { sink_ = std::move(sink); }

 protected:
  void emit(const AdEvent& event) {
    if (sink_) sink_(event);
  }

 private:
  Sink sink_;
};

}  // namespace engine
