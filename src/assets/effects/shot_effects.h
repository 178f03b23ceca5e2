#pragma once
// Feedback on every shot: the points of a scoring hit rise from its hole, a shot into the scene
// raises a puff of dust, a can or bottle that is hit bursts. The layer only watches: it stands
// beside the scene and the targets (never inside them), takes no input and draws from no
// random source, so nothing the game tests, counts or stores can see it. It notices a shot by
// the probe standing off its parking point when the clips advance, before the resolver moves
// it, and follows the scene's moves and pulses from the scene point it was shot at.

#include <string>
#include <vector>

#include "assets/object_names.h"
#include "engine/node.h"

namespace assets::effects {

struct ShotEffectsDef {
  // Scored stages: the target whose hits raise their points from the score text.
  std::string scoredTarget = {};
  // Bonus stages: the parent of the cans and bottles, each a child named t... or b... (bottles).
  std::string bonusTargets = {};
  // The text whose number rises after a scoring hit.
  std::string scoreText = names::kScoreText;
};

// "shotEffects", a top-level layer of the stage screens.
engine::NodePtr makeShotEffects(const ShotEffectsDef& def);

}  // namespace assets::effects
