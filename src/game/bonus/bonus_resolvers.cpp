#include "game/bonus/bonus_resolvers.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/object_names.h"
#include "assets/sounds/sound_names.h"
#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "game/bonus/end_counters.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/shoot/impact.h"

namespace game {
namespace {

// The bonus resolvers act on the first of their targets under the probe.
struct BonusResolver {
  HandlerName name;
  std::string_view container;  // the path of the targets' parent, in mc_scene
  std::vector<std::string> targets;
  Kick sceneKickY;
  Pulse pulse;
  // Acts on the target that was hit; answers the line to log once the scene has pulsed.
  const char* (*onTarget)(GameRoot&, engine::Node& target);
  void (*afterPulse)(GameRoot&);  // bonus 2 plays its sound after the pulse
};

const char* knockDown(GameRoot& game, engine::Node& target, const char* counter) {
  if (engine::Clip* clip = engine::asClip(&target)) clip->play();
  stepEndCounter(game, counter);
  return "Hit Occurs2";
}

void resolveBonus(GameRoot& game, const BonusResolver& r) {
  engine::Node* probe = game.shot().probe;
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

namespace names = assets::names;

// The first `count` names of each family, one family after the other.
using Family = std::span<const std::string_view>;
std::vector<std::string> firstOf(std::initializer_list<std::pair<Family, std::size_t>> families) {
  std::vector<std::string> list;
  for (const auto& [family, count] : families) {
    const Family first = family.first(count);
    list.insert(list.end(), first.begin(), first.end());
  }
  return list;
}

// The table's places, each bottle before the plate it stands on.
std::vector<std::string> tablePlaces() {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < names::kPlates.size(); ++i) {
    list.emplace_back(names::kStandingBottles[i]);
    list.emplace_back(names::kPlates[i]);
  }
  return list;
}

// The third bonus stage: a "b" target drops out of sight, an "a" target takes a hole.
const char* hitThirdBonusTarget(GameRoot& game, engine::Node& target) {
  if (target.name.back() == 'b') {
    stepEndCounter(game, assets::names::kEndCounter2);
    target.alpha = 0;
    target.y = -500;
    return "Hit Occurs3";
  }
  static const double kHoleSizes[] = {9, 13, 7, 6, 3, 2};
  const int index = target.name[1] - '1';
  const HolePoint at = holePoint(game, 667, 506);
  if (engine::Node* scene = game.find(assets::names::kScene); scene && index >= 0 && index < 6) {
    addHole(game, *scene, kHoleSizes[index], at.x, at.y);
  }
  return "Hit Occurs2";
}

const std::vector<BonusResolver>& bonusResolvers() {
  static const std::vector<BonusResolver> r = {
      {handlers::kMoveBulletBulletB1,
       paths::kBonusTargets,
       firstOf({{names::kNumberedTargets, 6}, {names::kBottles, 3}}),
       kSceneKickY,
       {3180, 3211.75, 2180, 2150},
       [](GameRoot& g, engine::Node& t) { return knockDown(g, t, assets::names::kEndCounter2); },
       nullptr},
      {handlers::kMoveBulletBulletB2,
       paths::kBonusTargets,
       firstOf({{names::kBottles, 2}}),
       kTargetKickY,
       {3340, 3374.75, 2180, 2150},
       [](GameRoot& g, engine::Node& t) {
         if (engine::Clip* clip = engine::asClip(&t)) clip->gotoAndPlay(3);
         g.state().stageScore += 1;
         return "Hit Occurs2";
       },
       [](GameRoot& g) { g.playSound(assets::sounds::kBottle); }},
      {handlers::kMoveBulletBulletB3, paths::kSceneInner, tablePlaces(), kSceneKickY, kRangePulse, hitThirdBonusTarget,
       nullptr},
      {handlers::kMoveBulletBulletB4, paths::kBonusTargets, firstOf({{names::kNumberedTargets, 7}}), kSceneKickY,
       kScopePulse, [](GameRoot& g, engine::Node& t) { return knockDown(g, t, assets::names::kEndCounter3); }, nullptr},
  };
  return r;
}

}  // namespace

void defineBonusResolvers(GameRoot& game) {
  for (const BonusResolver& r : bonusResolvers()) {
    game.define(r.name, [&game, &r] { resolveBonus(game, r); });
  }
}

}  // namespace game
