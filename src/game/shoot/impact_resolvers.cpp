#include "game/shoot/impact_resolvers.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "engine/hit_testing.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/kernel/placed_objects.h"
#include "game/shoot/impact.h"

namespace game {
namespace {

// The scope's resolvers come last, one per stage of category 4.
constexpr int kScopeStages = assets::numbers::kStagesPerCategory;

struct Hole {
  HandlerName name;
  double size;
  double offsetX, offsetY;  // where it lands, from the aim point
};

struct ScoredResolver {
  Hole hole;
  Kick kickX;
  Pulse pulse;
};

// A range resolver differs from the others only in its hole.
constexpr Hole kRangeHoles[] = {
    {handlers::kMoveBulletBullet, 12, 667, 506},
    {handlers::kMoveBulletBullet2, 9, 667, 506},
    {handlers::kMoveBulletBullet3, 7, 667, 506},
    {handlers::kMoveBulletBullet4, 6, 667, 506},
    {handlers::kMoveBulletBullet5, 5, 667, 506},
    {handlers::kMoveBulletBullet6, 4, 667, 506},
    {handlers::kMoveBulletBullet7, 3, 667, 506},
    {handlers::kMoveBulletBullet8, 2.5, 667, 506},
    // The intro's extra resolvers pair with its offset fire handlers.
    {handlers::kMoveBulletBullet8L11, 2.5, 671, 506},
    {handlers::kMoveBulletBullet8L12, 2.5, 662, 506},
    {handlers::kMoveBulletBullet8L13, 2.5, 675, 514},
    {handlers::kMoveBulletBullet9L14, 2, 676, 497},
    {handlers::kMoveBulletBullet9L15, 2, 655, 518},
};

std::vector<ScoredResolver> scoredResolvers() {
  std::vector<ScoredResolver> r;
  for (const Hole& h : kRangeHoles) r.push_back({h, kRangeKickX, kRangePulse});
  const double scopeHoles[] = {18, 10, 7, 5, 4, 3, 2, 1.5, 1.2, 1};
  static_assert(std::size(scopeHoles) == kScopeStages);
  for (int i = 0; i < kScopeStages; ++i) {
    r.push_back({{handlers::scopeResolver(i + 1), scopeHoles[i], 667, 375}, kScopeKickX, kScopePulse});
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
  const HolePoint at = holePoint(game, r.hole.offsetX, r.hole.offsetY);
  if (shot.scene) addHole(game, *shot.scene, r.hole.size, at.x, at.y);
  if (engine::Node* view = game.find(assets::names::kScopeView)) addHole(game, *view, r.hole.size, at.x, at.y);
  kickAim(game, r.kickX, kTargetKickY);
  pulseScene(game, r.pulse);
  game.log("Hit Occurs2");
}

}  // namespace

std::vector<HandlerName> scoredResolverNames() {
  std::vector<HandlerName> names;
  for (const ScoredResolver& r : scoredResolvers()) names.push_back(r.hole.name);
  return names;
}

std::vector<HandlerName> rangeResolverNames() {
  std::vector<HandlerName> names = scoredResolverNames();
  names.resize(names.size() - kScopeStages);
  return names;
}

std::vector<HandlerName> scopeResolverNames() {
  std::vector<HandlerName> names = scoredResolverNames();
  names.erase(names.begin(), names.end() - kScopeStages);
  return names;
}

void defineScoredResolvers(GameRoot& game) {
  for (const ScoredResolver& r : scoredResolvers()) {
    game.define(r.hole.name, [&game, r] { resolveScored(game, r); });
  }
}

void defineHoleListPass(GameRoot& game) {
  // The pass over the run's holes changes nothing, so it keeps only its place in the tick
  // list; visiting a list that grows all session would cost more with every shot for nothing.
  game.define(handlers::kArrayFrame, [] {});
}

}  // namespace game
