#pragma once
// One launch of the game on a back end's services, composed the same way by every back end:
// the services (with the seam's recorders around them when asked), the store opened through
// the log the game writes to, a runtime, the game made and launched on them, and the house
// cards promoting the game's own offers. What differs between back ends is what they hand in.

#include <functional>
#include <memory>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store.h"
#include "game/kernel/game_root.h"
#include "game/kernel/services.h"
#include "platform/ads/house_ads.h"
#include "platform/seam/queries.h"
#include "platform/seam/recorders.h"

namespace platform {

struct SessionParts {
  // The back end's services. The store may be left null for openStore to fill in, and the ads
  // for houseAds.
  game::Services services;
  // Opens the store, writing what it finds to the log it is given: the game's own, so that in
  // a recorded session the seam sees what the store said as it opened. Called once, before the
  // game is made, when services.store is null.
  std::function<engine::Store&(engine::Log& log)> openStore = nullptr;
  // The house cards as the game's ad service: they then promote only what the player has not
  // opened yet.
  HouseAds* houseAds = nullptr;
  // Every service call is recorded for the seam's state query.
  bool recorded = false;
};

class GameSession {
 public:
  // Composes and launches the game, and delivers what the launch raised.
  explicit GameSession(SessionParts parts);
  // Ends the game first: its handlers reach every service.
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Runtime& runtime() { return *runtime_; }
  game::GameRoot& game() { return *game_; }
  // The services as the game has them: the recorders in place of the real ones when recorded.
  const game::Services& services() const { return services_; }
  // What the recorders heard since the previous take; nothing when the session is not recorded.
  ServiceActivity takeActivity();

  // Ends the game and its runtime ahead of the session, for a back end that must close a
  // service between them (a store that logs through the recorders).
  void endGame();

 private:
  HouseAds* houseAds_;
  std::unique_ptr<RecordedServices> recorded_;
  game::Services services_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<game::GameRoot> game_;
};

}  // namespace platform
