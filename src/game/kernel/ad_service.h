#pragma once
// The ad network as the game is handed it. Events go to the sink GameRoot installs, which
// passes them to the runtime to deliver between ticks.

#include <functional>
#include <string>

#include "engine/ad_events.h"

namespace game {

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

  using Sink = std::function<void(const engine::AdEvent&)>;
  void setEventSink(Sink sink) { sink_ = std::move(sink); }

 protected:
  void emit(const engine::AdEvent& event) {
    if (sink_) sink_(event);
  }

 private:
  Sink sink_;
};

}  // namespace game
