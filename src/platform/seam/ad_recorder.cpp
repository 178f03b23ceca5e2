/*
 * Writes a line for a call, then passes it to the inner ad service unchanged, so the list keeps
 * call order even if the inner service answers at once. Events run the other way, from the inner
 * service's sink out through emit.
 */
#include "platform/seam/ad_recorder.h"

#include <utility>

namespace platform {

AdRecorder::AdRecorder(game::AdService& inner) : inner_(inner) {
  // The sink keeps this, so the recorder must outlive the last event the inner service sends.
  inner_.setEventSink([this](const engine::AdEvent& event) { emit(event); });
}

void AdRecorder::initialise(const std::string& unitId) {
  calls_.push_back("initialise " + unitId);
  inner_.initialise(unitId);
}

void AdRecorder::loadRewardedVideo(const std::string& unitId) {
  calls_.push_back("loadRewardedVideo " + unitId);
  inner_.loadRewardedVideo(unitId);
}

bool AdRecorder::rewardedVideoReady() {
  calls_.push_back("rewardedVideoReady");
  return inner_.rewardedVideoReady();
}

void AdRecorder::showRewardedVideo() {
  calls_.push_back("showRewardedVideo");
  inner_.showRewardedVideo();
}

void AdRecorder::setBannerUnit(const std::string& unitId) {
  calls_.push_back("setBannerUnit " + unitId);
  inner_.setBannerUnit(unitId);
}

void AdRecorder::loadInterstitial(const std::string& unitId) {
  calls_.push_back("loadInterstitial " + unitId);
  inner_.loadInterstitial(unitId);
}

void AdRecorder::showInterstitial() {
  calls_.push_back("showInterstitial");
  inner_.showInterstitial();
}

std::vector<std::string> AdRecorder::takeCalls() { return std::exchange(calls_, {}); }

}  // namespace platform
