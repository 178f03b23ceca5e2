#include "game/shoot/impact_resolvers.h"

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/hit_test.h"
#include "game/kernel/handler_names.h"
#include "game/shell/game_root.h"
#include "game/shell/placed_objects.h"
#include "game/shoot/impact.h"

namespace game {
namespace {

// The scope's resolvers come last, one per stage of category 4.
constexpr int kScopeStages = 10;

struct ScoredResolver {
  HandlerName name;
  double holeSize;
  double offsetX, offsetY;  // where a hole lands, from the aim point
  Kick kickX;
  Pulse pulse;
};

// A range resolver differs from the others only in its hole and where the hole lands.
struct RangeHole {
  HandlerName name;
  double holeSize;
  double offsetX, offsetY;
};

constexpr RangeHole kRangeHoles[] = {
    {handlers::kMoveBulletBullet, 12, 667, 506},      {handlers::kMoveBulletBullet2, 9, 667, 506},
    {handlers::kMoveBulletBullet3, 7, 667, 506},      {handlers::kMoveBulletBullet4, 6, 667, 506},
    {handlers::kMoveBulletBullet5, 5, 667, 506},      {handlers::kMoveBulletBullet6, 4, 667, 506},
    {handlers::kMoveBulletBullet7, 3, 667, 506},      {handlers::kMoveBulletBullet8, 2.5, 667, 506},
    // The intro's extra resolvers pair with its offset fire handlers.
    {handlers::kMoveBulletBullet8L11, 2.5, 671, 506}, {handlers::kMoveBulletBullet8L12, 2.5, 662, 506},
    {handlers::kMoveBulletBullet8L13, 2.5, 675, 514}, {handlers::kMoveBulletBullet9L14, 2, 676, 497},
    {handlers::kMoveBulletBullet9L15, 2, 655, 518},
};

std::vector<ScoredResolver> scoredResolvers() {
  std::vector<ScoredResolver> r;
  for (const RangeHole& h : kRangeHoles)
    r.push_back({h.name, h.holeSize, h.offsetX, h.offsetY, kRangeKickX, kRangePulse});
  const double scopeHoles[kScopeStages] = {18, 10, 7, 5, 4, 3, 2, 1.5, 1.2, 1};
  for (int i = 0; i < kScopeStages; ++i) {
    r.push_back({handlers::scopeResolver(i + 1), scopeHoles[i], 667, 375, kScopeKickX, kScopePulse});
  }
  return r;
}

engine::Vec2 probePoint(const engine::Node& probe) { return {probe.x, probe.y}; }

// A shot beside every target: a scene hit when the probe's box meets the scene's.
bool resolveSceneHit(GameRoot& game, engine::Node& probe, Kick kickX, Kick kickY, const Pulse& pulse) {
  engine::Node* scene = game.find("mc_scene");
  if (!scene || !engine::boxTest(probe, *scene)) return false;
  game.log("Hit Occurs");
  parkProbe(game);
  kickAim(game, kickX, kickY);
  pulseScene(game, pulse);
  return true;
}

void resolveScored(GameRoot& game, const ScoredResolver& r) {
  engine::Node* probe = game.find("Bullet");
  engine::Node* target = game.find("mc_scene/mc_in/t1");
  if (!probe || !target) return;
  if (!engine::pointTest(*target, probePoint(*probe))) {
    resolveSceneHit(game, *probe, r.kickX, kSceneKickY, r.pulse);
    return;
  }
  parkProbe(game);
  // Both holes take the aim point from before the kick.
  const HolePoint at = holePoint(game, r.offsetX, r.offsetY);
  if (engine::Node* scene = game.find("mc_scene")) addHole(game, *scene, r.holeSize, at.x, at.y);
  if (engine::Node* view = game.find("mc_scene2")) addHole(game, *view, r.holeSize, at.x, at.y);
  kickAim(game, r.kickX, kTargetKickY);
  pulseScene(game, r.pulse);
  game.log("Hit Occurs2");
}

// The bonus resolvers act on the first of their targets under the probe.
struct BonusResolver {
  HandlerName name;
  const char* container;  // the path of the targets' parent, in mc_scene
  std::vector<std::string> targets;
  Kick sceneKickY;
  Pulse pulse;
  // Acts on the target that was hit; answers the line to log once the scene has pulsed.
  const char* (*onTarget)(GameRoot&, engine::Node& target);
  void (*afterPulse)(GameRoot&);  // bonus 2 plays its sound after the pulse
};

// An end counter steps by playing on to its next frame, whose script stops it. A resolver runs
// after the clips advanced, so a hit in the tick after another finds the counter still playing
// toward the stop of the first step; playing it again would lose this step, and the stage
// could never end. It then takes its next frame at once.
void stepEndCounter(GameRoot& game, const char* counter) {
  engine::Clip* clip = engine::asClip(game.find(counter));
  if (!clip) return;
  if (clip->isPlaying() && clip->currentFrame() < clip->totalFrames()) {
    clip->gotoAndStop(clip->currentFrame() + 1);
  } else {
    clip->play();
  }
}

const char* knockDown(GameRoot& game, engine::Node& target, const char* counter) {
  if (engine::Clip* clip = engine::asClip(&target)) clip->play();
  stepEndCounter(game, counter);
  return "Hit Occurs2";
}

void resolveBonus(GameRoot& game, const BonusResolver& r) {
  engine::Node* probe = game.find("Bullet");
  engine::Node* container = game.find(r.container);
  if (!probe || !container) return;
  for (const std::string& name : r.targets) {
    engine::Node* target = container->child(name);
    if (!target) return;
    if (!engine::pointTest(*target, probePoint(*probe))) continue;
    const char* logLine = r.onTarget(game, *target);
    parkProbe(game);
    kickAim(game, kRangeKickX, kTargetKickY);
    pulseScene(game, r.pulse);
    if (r.afterPulse) r.afterPulse(game);
    game.log(logLine);
    return;
  }
  resolveSceneHit(game, *probe, kRangeKickX, r.sceneKickY, r.pulse);
}

std::vector<std::string> names(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// The third bonus stage: a "b" target drops out of sight, an "a" target takes a hole.
const char* hitThirdBonusTarget(GameRoot& game, engine::Node& target) {
  if (target.name.back() == 'b') {
    stepEndCounter(game, "brojac2");
    target.alpha = 0;
    target.y = -500;
    return "Hit Occurs3";
  }
  static const double kHoleSizes[] = {9, 13, 7, 6, 3, 2};
  const int index = target.name[1] - '1';
  const HolePoint at = holePoint(game, 667, 506);
  if (engine::Node* scene = game.find("mc_scene"); scene && index >= 0 && index < 6) {
    addHole(game, *scene, kHoleSizes[index], at.x, at.y);
  }
  return "Hit Occurs2";
}

const std::vector<BonusResolver>& bonusResolvers() {
  static const std::vector<BonusResolver> r = {
      {handlers::kMoveBulletBulletB1,
       "mc_scene/in1",
       names({"t1", "t2", "t3", "t4", "t5", "t6", "b1", "b2", "b3"}),
       kSceneKickY,
       {3180, 3211.75, 2180, 2150},
       [](GameRoot& g, engine::Node& t) { return knockDown(g, t, "brojac2"); },
       nullptr},
      {handlers::kMoveBulletBulletB2,
       "mc_scene/in1",
       names({"b1", "b2"}),
       kTargetKickY,
       {3340, 3374.75, 2180, 2150},
       [](GameRoot& g, engine::Node& t) {
         if (engine::Clip* clip = engine::asClip(&t)) clip->gotoAndPlay(3);
         g.state().cpuScore += 1;
         return "Hit Occurs2";
       },
       [](GameRoot& g) { g.playSound("Bott1"); }},
      {handlers::kMoveBulletBulletB3, "mc_scene/mc_in",
       names({"t1b", "t1a", "t2b", "t2a", "t3b", "t3a", "t4b", "t4a", "t5b", "t5a", "t6b", "t6a"}), kSceneKickY,
       kRangePulse, hitThirdBonusTarget, nullptr},
      {handlers::kMoveBulletBulletB4, "mc_scene/in1", names({"t1", "t2", "t3", "t4", "t5", "t6", "t7"}), kSceneKickY,
       kScopePulse, [](GameRoot& g, engine::Node& t) { return knockDown(g, t, "brojac3"); }, nullptr},
  };
  return r;
}

}  // namespace

std::vector<HandlerName> scoredResolverNames() {
  std::vector<HandlerName> names;
  for (const ScoredResolver& r : scoredResolvers()) names.push_back(r.name);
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

void defineImpactResolvers(GameRoot& game) {
  for (const ScoredResolver& r : scoredResolvers()) {
    game.define(r.name, [&game, r] { resolveScored(game, r); });
  }
  for (const BonusResolver& r : bonusResolvers()) {
    game.define(r.name, [&game, &r] { resolveBonus(game, r); });
  }
}

void defineHoleListPass(GameRoot& game) {
  // The pass over the run's holes changes nothing, so it keeps only its place in the tick
  // list; visiting a list that grows all session would cost more with every shot for nothing.
  game.define(handlers::kArrayFrame, [] {});
}

}  // namespace game
