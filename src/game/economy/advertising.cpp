#include "game/economy/advertising.h"

#include <cmath>

#include "game/economy/ad_units.h"
#include "game/economy/purse.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"
#include "game/shell/placed_objects.h"

namespace game {
namespace {

using engine::AdEventKind;

// The house service pays 50; a network configured for a hundred times that is still a reward,
// while a negative, fractional or astronomic amount is a fault that would ruin the purse.
constexpr double kLargestReward = 5000;

bool isPayableReward(double amount) {
  return amount >= 1 && amount <= kLargestReward && std::trunc(amount) == amount;
}


void loadRewardedVideo(GameRoot& game) {
  if (engine::AdService* ads = game.services().ads) ads->loadRewardedVideo(kStartupAdUnit);
}

}  // namespace

void defineAdHandlers(GameRoot& game) {
  game.define("onReceiveAd", [&game] {
    if (game.runtime().currentAdEvent().adType != "rewarded") return;
    game.log("Rewarded video received");
    setAlpha(game, "rew1", 1);
  });
  game.define("onRewardReceived", [&game] {
    const engine::AdEvent& event = game.runtime().currentAdEvent();
    if (event.rewardType != "coins") return;
    game.log("Reward received: " + showText(event.rewardAmount) + " coins");
    if (!isPayableReward(event.rewardAmount)) {
      game.log("Reward of " + showText(event.rewardAmount) + " coins ignored: only whole amounts from 1 to " +
               showText(kLargestReward) + " are paid");
      return;
    }
    game.save().replace(save_keys::kPurseRecord, {{save_keys::kCoinsField, coins(game) + event.rewardAmount}});
    showCoins(game);
  });
  game.define("onRewardVideoStarted", [&game] {
    setAlpha(game, "rew1", 0);
    game.log("Rewarded video started");
  });
  game.define("onRewardVideoClosed", [&game] {
    loadRewardedVideo(game);
    game.log("Rewarded video closed");
  });
  game.define("rew1go", [&game] {
    engine::AdService* ads = game.services().ads;
    if (ads && ads->rewardedVideoReady()) ads->showRewardedVideo();
  });
  for (int unit = 1; unit <= 5; ++unit) {
    const std::string name = "onReceiveAd" + std::to_string(unit * 2);
    game.define(name, [&game, unit] {
      if (game.runtime().currentAdEvent().adType == "interstitial") {
        game.log("Interstitial received for stage unit " + std::to_string(unit));
      }
    });
  }
}

void wireRewardedVideo(GameRoot& game) {
  loadRewardedVideo(game);
  setAlpha(game, "rew1", 0);
  game.onAd(AdEventKind::ReceivedAd, "onReceiveAd");
  game.onAd(AdEventKind::Rewarded, "onRewardReceived");
  game.onAd(AdEventKind::VideoStarted, "onRewardVideoStarted");
  game.onAd(AdEventKind::VideoClosed, "onRewardVideoClosed");
  game.on("rew1", engine::EventKind::Click, "rew1go");
}

void showWaitingInterstitial(GameRoot& game) {
  if (engine::AdService* ads = game.services().ads) ads->showInterstitial();
}

}  // namespace game
