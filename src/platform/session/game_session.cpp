/*
 * Builds one run of the game and takes it down again. The constructor settles services_ step by
 * step, and the runtime, the game and the launch then rest on the result. Ending the game clears
 * both pointers while the session itself lives on.
 */
#include "platform/session/game_session.h"

#include <utility>

#include "game/economy/house_ad_offers.h"
#include "game/wiring/game.h"

namespace platform {

GameSession::GameSession(SessionParts parts) : houseAds_(parts.houseAds), services_(parts.services) {
  if (houseAds_) services_.ads = houseAds_;
  if (parts.recorded) {
    // Comes after the house cards are in place, so calls to them are recorded too.
    recorded_ = std::make_unique<RecordedServices>(services_);
    services_ = recorded_->services();
  }
  if (!services_.store && parts.openStore) services_.store = &parts.openStore(*services_.log);
  runtime_ = std::make_unique<engine::Runtime>();
  game_ = game::makeGame(*runtime_, services_);
  if (houseAds_) {
    houseAds_->setOffers([this] { return game_ ? game::houseAdOffers(*game_) : std::vector<assets::AdOffer>{}; });
  }
  game_->launch();
  runtime_->deliverDeferred();
}

GameSession::~GameSession() {
  endGame();
  // The cards may outlive the session; with no offers they promote every one, as before a game.
  if (houseAds_) houseAds_->setOffers({});
}

void GameSession::endGame() {
  // The game goes before the runtime it was made on.
  game_.reset();
  runtime_.reset();
}

ServiceActivity GameSession::takeActivity() { return recorded_ ? recorded_->take() : ServiceActivity{}; }

}  // namespace platform
