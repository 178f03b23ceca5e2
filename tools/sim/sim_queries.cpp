/*
 * Drains what the sound, vibration, log and ad services recorded into the game's state answer,
 * skipping vibration or ads when absent.
 */
#include "sim_queries.h"

#include <utility>

namespace sim {

Json stateJson(platform::HeadlessGame& game) {
  platform::ServiceActivity activity;
  activity.sounds = game.sound().takeStarted();
  if (game.vibration()) activity.vibrations = game.vibration()->takeLengths();
  activity.log = game.log().takeLines();
  if (game.ads()) activity.adCalls = game.ads()->takeCalls();
  return platform::stateJson(game.game(), std::move(activity));
}

}  // namespace sim
