/*
 * Plays the part of an ad network with built-in cards. A load request sets an arrival time,
 * advance() turns it into a ready ad, and a show call spends that ad and opens its card. All
 * timing is measured on now_, which only advance() moves, so nothing loads or plays while the back
 * end holds it still. Cards end through advance() or tap().
 */
#include "platform/ads/house_ads.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/ads/house_ad_cards.h"
#include "engine/hit_testing.h"
#include "engine/node_path.h"

namespace platform {
namespace {

engine::AdEvent event(engine::AdEventKind kind, std::string adType = "") {
  engine::AdEvent e;
  e.kind = kind;
  e.adType = std::move(adType);
  return e;
}

}  // namespace

HouseAds::HouseAds(HouseAdsSettings settings) : settings_(std::move(settings)), overlay_(engine::makeSprite("ads")) {}

// There is no network to set up, and the unit ids are ignored throughout.
void HouseAds::initialise(const std::string&) {}

void HouseAds::setBannerUnit(const std::string&) {}

// A request while a video is ready or on its way does nothing, so repeated calls cannot push its
// arrival back.
void HouseAds::loadRewardedVideo(const std::string&) {
  if (!videoReady_ && !videoArrives_) videoArrives_ = now_ + settings_.loadDelayMs;
}

void HouseAds::loadInterstitial(const std::string&) {
  if (!interstitialReady_ && !interstitialArrives_) interstitialArrives_ = now_ + settings_.loadDelayMs;
}

// The ready video is spent before the event goes out, so a listener may ask for the next load at
// once.
void HouseAds::showRewardedVideo() {
  if (!videoReady_ || showing()) return;
  videoReady_ = false;
  open(Card::Video);
  emit(event(engine::AdEventKind::VideoStarted));
}

// The first one is never capped. With a 60000 ms cap, one shown at 10000 blocks requests until
// 70000.
void HouseAds::showInterstitial() {
  // Inside the cap a request shows nothing, as when none waits; the waiting one stays.
  const bool capped = lastInterstitial_ && now_ - *lastInterstitial_ < settings_.interstitialCapMs;
  if (!interstitialReady_ || capped || showing()) return;
  interstitialReady_ = false;
  lastInterstitial_ = now_;
  open(Card::Interstitial);
}

// Loads arrive even while a card is up. During the forfeit question now_ and cardOpened_ move by
// the same ms, so 3000 ms played stays 3000.
void HouseAds::advance(double ms) {
  now_ += ms;
  if (videoArrives_ && now_ >= *videoArrives_) {
    videoArrives_.reset();
    videoReady_ = true;
    emit(event(engine::AdEventKind::ReceivedAd, "rewarded"));
  }
  if (interstitialArrives_ && now_ >= *interstitialArrives_) {
    interstitialArrives_.reset();
    interstitialReady_ = true;
    emit(event(engine::AdEventKind::ReceivedAd, "interstitial"));
  }
  if (!showing()) return;
  // The video waits while the player is asked whether to give it up.
  if (askingToLeave_) cardOpened_ += ms;
  updateProgress();
  // The reward goes out before close() sends VideoClosed. An interstitial has no end time and
  // waits for its close button.
  if (card_ == Card::Video && now_ - cardOpened_ >= settings_.videoMs) {
    emit({engine::AdEventKind::Rewarded, "", settings_.rewardType, settings_.rewardAmount});
    close();
  }
}

void HouseAds::tap(engine::Vec2 point) {
  const auto on = [this, point](const char* path) {
    const engine::Node* button = engine::findPath(*overlay_, path);
    return button && engine::pointTest(*button, point);
  };
  // The question takes every touch until answered. Leaving closes the video without a Rewarded
  // event.
  if (askingToLeave_) {
    if (on("forfeit/leave")) {
      close();
    } else if (on("forfeit/keep")) {
      askingToLeave_ = false;
      rebuildOverlay();
    }
    return;
  }
  // The same limit hides the button in updateProgress(), so a tap cannot hit it before it shows.
  if (!showing() || now_ - cardOpened_ < settings_.closableAfterMs || !on("houseAd/close")) return;
  if (card_ == Card::Video) {
    askingToLeave_ = true;
    rebuildOverlay();
    return;
  }
  close();
}

// The fallback keeps the list from being empty, which the modulo needs. Since open() counts first,
// the first card takes index 1: BonusRange in the full list.
assets::AdOffer HouseAds::nextOffer() {
  std::vector<assets::AdOffer> offers;
  if (offers_) offers = offers_();
  if (offers.empty()) {
    offers = {assets::AdOffer::LongRange, assets::AdOffer::BonusRange, assets::AdOffer::Gold,
              assets::AdOffer::DuskRange};
  }
  return offers[static_cast<std::size_t>(adIndex_) % offers.size()];
}

// The opening time must be set before the rebuild, which measures progress from it.
void HouseAds::open(Card card) {
  card_ = card;
  cardOpened_ = now_;
  ++adIndex_;
  offer_ = nextOffer();
  rebuildOverlay();
}

// VideoClosed is sent last, when showing() is already false, so a listener finds the service free
// for another card.
void HouseAds::close() {
  const bool video = card_ == Card::Video;
  card_ = Card::None;
  askingToLeave_ = false;
  rebuildOverlay();
  if (video) emit(event(engine::AdEventKind::VideoClosed));
}

// New nodes know nothing of the time played, so the progress is applied at once.
void HouseAds::rebuildOverlay() {
  overlay_->removeAllChildren();
  if (card_ == Card::None) return;
  overlay_->addChild(card_ == Card::Video ? assets::makeVideoCard(offer_) : assets::makeInterstitialCard(offer_));
  if (askingToLeave_) overlay_->addChild(assets::makeForfeitQuestion());
  updateProgress();
}

// Parts a card lacks are skipped. At 2500 of 5000 ms the bar's scale is 0.5, and the clamp stops
// it at full.
void HouseAds::updateProgress() {
  if (engine::Node* close = engine::findPath(*overlay_, "houseAd/close")) {
    close->visible = now_ - cardOpened_ >= settings_.closableAfterMs;
  }
  if (engine::Node* fill = engine::findPath(*overlay_, "houseAd/progress/fill")) {
    fill->scaleX = std::clamp((now_ - cardOpened_) / settings_.videoMs, 0.0, 1.0);
  }
}

}  // namespace platform
