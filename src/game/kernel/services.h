#pragma once
// What a back end hands the game: the store and the device services.

#include "engine/log.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/store.h"
#include "engine/vibration.h"
#include "game/kernel/ad_service.h"

namespace game {

struct Services {
  engine::Store* store = nullptr;  // the store "game"
  engine::Sound* sound = nullptr;
  engine::Vibration* vibration = nullptr;  // null where the device has none
  AdService* ads = nullptr;                // null where the device has none
  engine::Log* log = nullptr;
  engine::Random* random = nullptr;
};

}  // namespace game
