/*
 * Runs the rewarded video from request to payment and shows stage interstitials. The reward button
 * follows the ad events: it is hidden at wiring, shown when a rewarded ad arrives and hidden again
 * when the video starts, while closing the video asks for the next one. Coins are paid on the
 * reward event, not on the closing. defineAdHandlers has to run before wireRewardedVideo, which
 * registers the handlers by name.
 */
#include "game/economy/advertising.h"

#include <cmath>

#include "assets/object_names.h"
#include "game/economy/ad_units.h"
#include "game/economy/purse.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

using engine::AdEventKind;

// The house service pays 50; a network configured for a hundred times that is still a reward,
// while a negative, fractional or astronomic amount is a fault that would ruin the purse.
constexpr double kLargestReward = 5000;

// NaN and anything below 1 fail the first test, infinity fails the second, and 2.5 fails the third
// because it truncates to 2.
bool isPayableReward(double amount) { return amount >= 1 && amount <= kLargestReward && std::trunc(amount) == amount; }

void loadRewardedVideo(GameRoot& game) {
  if (AdService* ads = game.services().ads) ads->loadRewardedVideo(kStartupAdUnit);
}

}  // namespace

void defineAdHandlers(GameRoot& game) {
  game.define(handlers::kOnReceiveAd, [&game] {
    // Interstitials can raise the same kind of event, and they must not bring up the reward
    // button.
    if (game.runtime().currentAdEvent().adType != "rewarded") return;
    game.log("Rewarded video received");
    setAlpha(game, assets::names::kRewardButton, 1);
  });
  game.define(handlers::kOnRewardReceived, [&game] {
    const engine::AdEvent& event = game.runtime().currentAdEvent();
    if (event.rewardType != "coins") return;
    game.log("Reward received: " + showText(event.rewardAmount) + " coins");
    if (!isPayableReward(event.rewardAmount)) {
      game.log("Reward of " + showText(event.rewardAmount) + " coins ignored: only whole amounts from 1 to " +
               showText(kLargestReward) + " are paid");
      return;
    }
    // The reward is added to the balance read at this moment, so 120 coins and a reward of 50
    // store 170. showCoins reads the record again and therefore has to come after the write.
    game.save().replace(save_keys::kPurseRecord, {{save_keys::kCoinsField, coins(game) + event.rewardAmount}});
    showCoins(game);
  });
  game.define(handlers::kOnRewardVideoStarted, [&game] {
    setAlpha(game, assets::names::kRewardButton, 0);
    game.log("Rewarded video started");
  });
  game.define(handlers::kOnRewardVideoClosed, [&game] {
    loadRewardedVideo(game);
    game.log("Rewarded video closed");
  });
  game.define(handlers::kRew1Go, [&game] {
    AdService* ads = game.services().ads;
    // Readiness is asked again at the click, since a visible button alone does not prove that a
    // video is still loaded.
    if (ads && ads->rewardedVideoReady()) ads->showRewardedVideo();
  });
  for (int unit = 1; unit <= 5; ++unit) {
    // The unit is captured by value because the loop variable is gone by the time the handler
    // runs.
    game.define(handlers::stageAdReceived(unit), [&game, unit] {
      if (game.runtime().currentAdEvent().adType == "interstitial") {
        game.log("Interstitial received for stage unit " + std::to_string(unit));
      }
    });
  }
}

// The load may be requested before the button is hidden and the handlers are registered, because
// GameRoot's event sink defers each ad event instead of delivering it inside the request.
void wireRewardedVideo(GameRoot& game) {
  loadRewardedVideo(game);
  setAlpha(game, assets::names::kRewardButton, 0);
  game.onAd(AdEventKind::ReceivedAd, handlers::kOnReceiveAd);
  game.onAd(AdEventKind::Rewarded, handlers::kOnRewardReceived);
  game.onAd(AdEventKind::VideoStarted, handlers::kOnRewardVideoStarted);
  game.onAd(AdEventKind::VideoClosed, handlers::kOnRewardVideoClosed);
  game.on(assets::names::kRewardButton, engine::EventKind::Click, handlers::kRew1Go);
}

void showWaitingInterstitial(GameRoot& game) {
  if (AdService* ads = game.services().ads) ads->showInterstitial();
}

}  // namespace game
