/*
 * Applies the effects of a resolved shot to the probe, the aim point, the scene and the list of
 * holes. A scene hit runs park, kick and pulse here in one go, while other callers combine the
 * steps themselves. A caller that wants a hole where the shot was aimed must take holePoint before
 * kickAim moves the aim point.
 */
#include "game/shoot/impact.h"

#include "assets/library.h"
#include "assets/object_names.h"
#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "game/kernel/game_root.h"

namespace game {

void parkProbe(GameRoot& game) {
  if (engine::Node* probe = game.find(assets::names::kProbe)) {
    probe->x = kParkX;
    probe->y = kParkY;
  }
}

void kickAim(GameRoot& game, Kick x, Kick y) {
  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return;
  // With kRangeKickX and a draw of 0.5 this is ceil(0.5 * 2) + 6, so 7 to the right.
  aim->x += x.with(game.random());
  aim->y -= y.with(game.random());
}

void pulseScene(GameRoot& game, const Pulse& pulse) {
  engine::Node* scene = game.find(assets::names::kScene);
  if (!scene) return;
  engine::Tweens& tweens = game.runtime().tweens();
  const double now = game.runtime().now();
  tweens.start(*scene, {engine::Property::Width, pulse.widthFrom, pulse.widthTo, 0.3}, now);
  tweens.start(*scene, {engine::Property::Height, pulse.heightFrom, pulse.heightTo, 0.3}, now);
}

void addHole(GameRoot& game, engine::Node& parent, double size, double x, double y) {
  engine::NodePtr hole = assets::makeHole();
  engine::setWidth(*hole, size);
  engine::setHeight(*hole, size);
  hole->x = x;
  hole->y = y;
  // The list copies the pointer first, because the move below gives this one away.
  game.state().holes.push_back(hole);
  engine::attach(parent, std::move(hole));
}

HolePoint holePoint(GameRoot& game, double offsetX, double offsetY) {
  engine::Node* aim = game.find(assets::names::kAimPoint);
  if (!aim) return {offsetX, offsetY};
  return {aim->x + offsetX, aim->y + offsetY};
}

// On false nothing has changed and the probe still stands where it was.
bool resolveSceneHit(GameRoot& game, engine::Node& probe, Kick kickX, Kick kickY, const Pulse& pulse) {
  engine::Node* scene = game.shot().scene;
  if (!scene || !engine::boxTest(probe, *scene)) return false;
  game.log("Hit Occurs");
  parkProbe(game);
  kickAim(game, kickX, kickY);
  pulseScene(game, pulse);
  return true;
}

}  // namespace game
