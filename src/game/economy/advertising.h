#pragma once

namespace game {

class GameRoot;

// The rewarded-video and interstitial handlers.
void defineAdHandlers(GameRoot& game);
// The main menu's last steps: ask for a rewarded video and wire its button and events.
void wireRewardedVideo(GameRoot& game);
// Every stage exit: shows an interstitial that has loaded and waits, if there is one.
void showWaitingInterstitial(GameRoot& game);

}  // namespace game
