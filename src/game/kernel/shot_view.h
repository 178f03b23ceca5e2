#pragma once
// What a shot is read from: the probe, the scene and the scene's target. The counter, the
// scorer and the resolver of one tick all read the same three, so they are found once a tick.

#include "engine/node.h"

namespace game {

struct ShotView {
  engine::Node* probe = nullptr;   // "Bullet", where the shot lands
  engine::Node* scene = nullptr;   // "mc_scene"
  engine::Node* target = nullptr;  // "mc_scene/mc_in/t1"; none on the bonus stages
};

}  // namespace game
