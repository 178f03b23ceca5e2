#include "game/shoot/impact_resolvers.h"

#include <string>
#include <vector>

#include "engine/hit_test.h"
#include "game/kernel/game_root.h"
#include "game/kernel/placed_objects.h"
#include "game/shoot/impact.h"

namespace game {
namespace {

struct ScoredResolver {
  std::string name;
  double holeSize;
  double offsetX, offsetY;  // where a hole lands, from the aim point
  Kick kickX;
  Pulse pulse;
};

std::vector<ScoredResolver> scoredResolvers() {
  std::vector<ScoredResolver> r = {
      {"moveBulletBullet", 12, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet2", 9, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet3", 7, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet4", 6, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet5", 5, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet6", 4, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet7", 3, 667, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet8", 2.5, 667, 506, kRangeKickX, kRangePulse},
      // The intro's extra resolvers pair with its offset fire handlers.
      {"moveBulletBullet8L11", 2.5, 671, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet8L12", 2.5, 662, 506, kRangeKickX, kRangePulse},
      {"moveBulletBullet8L13", 2.5, 675, 514, kRangeKickX, kRangePulse},
      {"moveBulletBullet9L14", 2, 676, 497, kRangeKickX, kRangePulse},
      {"moveBulletBullet9L15", 2, 655, 518, kRangeKickX, kRangePulse},
  };
  const double scopeHoles[] = {18, 10, 7, 5, 4, 3, 2, 1.5, 1.2, 1};
  for (int i = 0; i < 10; ++i) {
    r.push_back({"moveBulletBulletS" + std::to_string(i + 1), scopeHoles[i], 667, 375, kScopeKickX, kScopePulse});
  }
  return r;
}

void resolveScored(GameRoot& game, const ScoredResolver& r) {
  const ShotView& shot = game.shot();
  if (!shot.probe || !shot.target) return;
  if (!engine::pointTest(*shot.target, probePoint(*shot.probe))) {
    resolveSceneHit(game, *shot.probe, r.kickX, kSceneKickY, r.pulse);
    return;
  }
  parkProbe(game);
  // Both holes take the aim point from before the kick.
  const HolePoint at = holePoint(game, r.offsetX, r.offsetY);
  if (shot.scene) addHole(game, *shot.scene, r.holeSize, at.x, at.y);
  if (engine::Node* view = game.find("mc_scene2")) addHole(game, *view, r.holeSize, at.x, at.y);
  kickAim(game, r.kickX, kTargetKickY);
  pulseScene(game, r.pulse);
  game.log("Hit Occurs2");
}

}  // namespace

std::vector<std::string> scoredResolverNames() {
  std::vector<std::string> names;
  for (const ScoredResolver& r : scoredResolvers()) names.push_back(r.name);
  return names;
}

std::vector<std::string> rangeResolverNames() {
  std::vector<std::string> names = scoredResolverNames();
  std::erase_if(names, [](const std::string& n) { return n.starts_with("moveBulletBulletS"); });
  return names;
}

std::vector<std::string> scopeResolverNames() {
  std::vector<std::string> names = scoredResolverNames();
  std::erase_if(names, [](const std::string& n) { return !n.starts_with("moveBulletBulletS"); });
  return names;
}

void defineScoredResolvers(GameRoot& game) {
  for (const ScoredResolver& r : scoredResolvers()) {
    game.define(r.name, [&game, r] { resolveScored(game, r); });
  }
}

void defineHoleListPass(GameRoot& game) {
  // The pass over the run's holes changes nothing, so it keeps only its place in the tick
  // list; visiting a list that grows all session would cost more with every shot for nothing.
  game.define("arrayFrame", [] {});
}

}  // namespace game
