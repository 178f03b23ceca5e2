#pragma once
// The house-ad service of the desktop and the web: the game's own cards stand in for an ad
// network. Loads answer after about a second; an interstitial is a full-screen card with a
// close button, at most one a minute; a rewarded video is a five-second card with a progress
// bar that pays its reward and closes, and its close button asks first, since closing early
// forfeits the reward. While a card is up it takes all input and the back end does not tick the
// game.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/ads/house_ad_cards.h"
#include "engine/node.h"
#include "game/kernel/ad_service.h"

namespace platform {

struct HouseAdsSettings {
  double loadDelayMs = 1000;
  double interstitialCapMs = 60000;
  double videoMs = 5000;
  double closableAfterMs = 1500;  // the close button shows this long after a card comes up
  std::string rewardType = "coins";
  double rewardAmount = 50;
};

class HouseAds final : public game::AdService {
 public:
  explicit HouseAds(HouseAdsSettings settings = {});

  void initialise(const std::string& unitId) override;
  void loadRewardedVideo(const std::string& unitId) override;
  bool rewardedVideoReady() override { return videoReady_; }
  void showRewardedVideo() override;
  void setBannerUnit(const std::string& unitId) override;
  void loadInterstitial(const std::string& unitId) override;
  void showInterstitial() override;

  // Real time passes for the service (the back end stops it while the game is hidden).
  void advance(double ms);
  // A card is up: the back end routes every touch here and does not tick the game.
  bool showing() const { return card_ != Card::None; }
  // The card to draw over the game, in logical screen units; empty while none shows.
  const engine::Node& overlay() const { return *overlay_; }
  // A touch lifted at a logical point while a card is up.
  void tap(engine::Vec2 point);
  // What the cards may promote, asked afresh for each card (the game's own offers: never what
  // the player has already opened); every offer until set.
  void setOffers(std::function<std::vector<assets::AdOffer>()> offers) { offers_ = std::move(offers); }

 private:
  enum class Card { None, Interstitial, Video };

  void open(Card card);
  void close();
  void rebuildOverlay();
  void updateProgress();
  assets::AdOffer nextOffer();

  HouseAdsSettings settings_;
  double now_ = 0;
  std::optional<double> videoArrives_;
  std::optional<double> interstitialArrives_;
  bool videoReady_ = false;
  bool interstitialReady_ = false;
  std::optional<double> lastInterstitial_;
  Card card_ = Card::None;
  double cardOpened_ = 0;
  int adIndex_ = 0;
  assets::AdOffer offer_ = assets::AdOffer::Gold;
  // Asking whether to close the video early; the video stands still meanwhile.
  bool askingToLeave_ = false;
  std::function<std::vector<assets::AdOffer>()> offers_;
  engine::NodePtr overlay_;
};

}  // namespace platform
