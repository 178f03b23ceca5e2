/*
 * Turns a table of eleven rows into the handlers behind the fire buttons. A shot is only a
 * placement here: fire moves the probe to the crosshair plus the row's offset and starts the
 * sounds and clips, and the hit itself is decided by the resolvers, which run as tick handlers and
 * test the point where the probe stands.
 */
#include "game/shoot/fire_handlers.h"

#include "assets/object_names.h"
#include "assets/sounds/sound_names.h"
#include "engine/clip.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/placed_objects.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

// A shot's two sounds: the gun's report, then its casing.
struct ShotSounds {
  std::string_view report;
  std::string_view casing;
};

constexpr ShotSounds kGun{assets::sounds::kGunShot, assets::sounds::kCasing};
constexpr ShotSounds kLightGun{assets::sounds::kLightGunShot, assets::sounds::kLightCasing};

struct FireHandler {
  HandlerName name;
  double offsetX, offsetY;  // from the crosshair
  ShotSounds sounds;
  bool scored;  // steps the shot counter and vibrates
};

// The offsets pair with the hole offsets of the resolvers. r4Click shifts the probe by 8, 8, and
// its hole lands at 675, 514, which is 667 + 8 and 506 + 8; change one side and the other must
// follow.
constexpr FireHandler kFireHandlers[] = {
    {handlers::kRpClick, 0, 0, kLightGun, true}, {handlers::kRClick, 0, 0, kGun, true},
    {handlers::kR2Click, 4, 0, kGun, true},      {handlers::kR3Click, -5, 0, kGun, true},
    {handlers::kR4Click, 8, 8, kLightGun, true}, {handlers::kR5Click, 9, -9, kGun, true},
    {handlers::kR6Click, -12, 12, kGun, true},   {handlers::kRpBClick, 0, 0, kLightGun, false},
    {handlers::kRBClick, 0, 0, kGun, false},     {handlers::kRB2Click, 0, 0, kGun, false},
    {handlers::kRB4Click, 0, 0, kGun, false},
};

void fire(GameRoot& game, const FireHandler& h) {
  engine::Node* probe = game.find(assets::names::kProbe);
  engine::Node* crosshair = game.find(assets::names::kCrosshair);
  // If either node is absent the whole shot is dropped, with no sound and no step of the counter.
  if (!probe || !crosshair) return;
  probe->x = crosshair->x + h.offsetX;
  probe->y = crosshair->y + h.offsetY;
  game.playSound(h.sounds.report);
  playClip(game, assets::names::kGun);
  if (h.scored) playClip(game, assets::names::kShotCounter);
  playClip(game, assets::names::kFireButtonClip);
  game.playSound(h.sounds.casing);
  if (!h.scored) return;
  // Read from the save at each shot, so a changed setting counts from the next one; zero or less
  // means no vibration.
  const int length = toWholeNumber(game.save().field(save_keys::kOptionsRecord, save_keys::kVibrationField));
  if (engine::Vibration* vibe = game.state().vibration; vibe && length > 0) vibe->vibrate(length);
}

}  // namespace

void defineFireHandlers(GameRoot& game) {
  for (const FireHandler& h : kFireHandlers) {
    // h refers into kFireHandlers, whose static storage outlives this function. A table local to
    // the function would have to be captured by value.
    game.define(h.name, [&game, &h] { fire(game, h); });
  }
}

}  // namespace game
