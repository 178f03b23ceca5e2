#include "platform/headless/scripted_ads.h"

#include <iterator>
#include <utility>

namespace platform {

void ScriptedAds::initialise(const std::string& unitId) { record("initialise " + unitId); }

void ScriptedAds::loadRewardedVideo(const std::string& unitId) {
  record("loadRewardedVideo " + unitId);
}

bool ScriptedAds::rewardedVideoReady() {
  record("rewardedVideoReady");
  return rewardedReady_;
}

void ScriptedAds::showRewardedVideo() {
  record("showRewardedVideo");
  rewardedReady_ = false;
}

void ScriptedAds::setBannerUnit(const std::string& unitId) { record("setBannerUnit " + unitId); }

void ScriptedAds::loadInterstitial(const std::string& unitId) {
  record("loadInterstitial " + unitId);
}

void ScriptedAds::showInterstitial() {
  record("showInterstitial");
  interstitialReady_ = false;
}

bool ScriptedAds::receive(const std::string& adType) {
  if (adType == "rewarded") {
    rewardedReady_ = true;
  } else if (adType == "interstitial") {
    interstitialReady_ = true;
  } else {
    return false;
  }
  engine::AdEvent event;
  event.kind = engine::AdEventKind::ReceivedAd;
  event.adType = adType;
  emit(event);
  return true;
}

void ScriptedAds::reward(const std::string& rewardType, double amount) {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::Rewarded;
  event.rewardType = rewardType;
  event.rewardAmount = amount;
  emit(event);
}

void ScriptedAds::started() {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::VideoStarted;
  emit(event);
}

void ScriptedAds::closed() {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::VideoClosed;
  emit(event);
}

std::vector<std::string> ScriptedAds::takeCalls() { return std::exchange(calls_, {}); }

void ScriptedAds::keepCalls(std::vector<std::string> calls) {
  calls_.insert(calls_.begin(), std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
}

}  // namespace platform
