/*
 * Plays the ad network's part from a script. The game's calls go through the recorder, which wraps
 * the network, while the script's events start at the network itself. Two ready flags link the
 * sides: receive sets them and a show clears them.
 */
#include "platform/headless/scripted_ads.h"

#include <iterator>
#include <utility>

namespace platform {

bool ScriptedAds::receive(const std::string& adType) {
  if (adType == "rewarded") {
    network_.rewardedReady = true;
  } else if (adType == "interstitial") {
    network_.interstitialReady = true;
  } else {
    return false;
  }
  engine::AdEvent event;
  event.kind = engine::AdEventKind::ReceivedAd;
  event.adType = adType;
  // The flag is already set here, so a listener that asks on hearing the event finds the video
  // ready.
  network_.deliver(event);
  return true;
}

void ScriptedAds::reward(const std::string& rewardType, double amount) {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::Rewarded;
  event.rewardType = rewardType;
  event.rewardAmount = amount;
  network_.deliver(event);
}

void ScriptedAds::started() {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::VideoStarted;
  network_.deliver(event);
}

void ScriptedAds::closed() {
  engine::AdEvent event;
  event.kind = engine::AdEventKind::VideoClosed;
  network_.deliver(event);
}

std::vector<std::string> ScriptedAds::takeCalls() {
  std::vector<std::string> calls = std::exchange(kept_, {});
  std::vector<std::string> heard = recorder_.takeCalls();
  // Kept calls come first, as they are the older ones; both records are left empty.
  calls.insert(calls.end(), std::make_move_iterator(heard.begin()), std::make_move_iterator(heard.end()));
  return calls;
}

void ScriptedAds::keepCalls(std::vector<std::string> calls) {
  // Goes in at the front, so a second batch lands ahead of the first.
  kept_.insert(kept_.begin(), std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
}

}  // namespace platform
