/*
 * Turns the probe's position into ring points, or into a stored count of hits and misses. Two
 * handlers share one ring test and differ only in the list they hand it, while the third keeps the
 * statistics. They read the probe but never move it, so they have to run before a resolver parks
 * it.
 */
#include "game/score/zone_scoring.h"

#include <utility>
#include <vector>

#include "assets/object_names.h"
#include "engine/hit_testing.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/object_paths.h"
#include "game/save/save_keys.h"
#include "game/save/stored_values.h"

namespace game {
namespace {

namespace names = assets::names;

using Ring = std::pair<const char*, unsigned>;

// The scan stops at the first match, so a point inside both kRing7 and kRing10 adds 7. On a target
// without kRing9, 7 and 8 can still score, but the 10 and the gold rings are not reached.
const std::vector<Ring> kAllRings = {{names::kRing7, 7},   {names::kRing8, 8},     {names::kRing9, 9},
                                     {names::kRing10, 10}, {names::kGoldRing9, 9}, {names::kGoldRing10, 10}};
const std::vector<Ring> kGoldRings = {{names::kGoldRing9, 9}, {names::kGoldRing10, 10}};

// Where rings overlap the earlier one in the order scores; a ring the target lacks ends the test.
void scoreRings(GameRoot& game, const std::vector<Ring>& order) {
  const ShotView& shot = game.shot();
  if (!shot.probe || !shot.target) return;
  const engine::Vec2 p{shot.probe->x, shot.probe->y};
  engine::Node* target = shot.target;
  for (const auto& [name, points] : order) {
    engine::Node* ring = target->child(name);
    if (!ring) return;
    if (engine::pointTest(*ring, p)) {
      // This adds on every call that finds the probe in a ring, so one shot counts once only if
      // the probe is moved before the next call.
      game.state().stageScore += points;
      return;
    }
  }
}

// A point on either target region is a hit, a point elsewhere on the scene is a miss, and a point
// outside both changes no count.
void countShot(GameRoot& game) {
  const ShotView& shot = game.shot();
  if (!shot.probe || !shot.scene || !shot.target) return;
  const engine::Vec2 p{shot.probe->x, shot.probe->y};
  engine::Node* scene = shot.scene;
  engine::Node* target = shot.target;
  bool hit = false;
  for (const char* region : {names::kTargetFace, names::kTargetMark}) {
    engine::Node* node = target->child(region);
    if (!node) return;
    if (engine::pointTest(*node, p)) {
      hit = true;
      break;
    }
  }
  if (!hit && !engine::pointTest(*scene, p)) return;
  const char* field = hit ? save_keys::kHitsField : save_keys::kMissesField;
  // Without a readable number the count starts at 0, so the first hit or miss stores 1.
  const double count = numberOf(game.save().field(save_keys::kStatisticsRecord, field)).value_or(0);
  game.save().replace(save_keys::kStatisticsRecord, {{field, count + 1}});
}

}  // namespace

void defineZoneScoring(GameRoot& game) {
  game.define(handlers::kMetaBod1, [&game] { scoreRings(game, kAllRings); });
  game.define(handlers::kMetaBod2, [&game] { scoreRings(game, kGoldRings); });
  game.define(handlers::kStats1a, [&game] { countShot(game); });
}

}  // namespace game
