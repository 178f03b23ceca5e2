/*
 * Picks a bonus stage's scene builder from a table in stage order and runs it.
 */
#include "assets/bonus/bonus_scenes.h"

#include <algorithm>
#include <iterator>

#include "assets/bonus/scene_parts.h"
#include "assets/game_numbers.h"

namespace assets {

engine::NodePtr makeBonusScene(int stage) {
  constexpr engine::NodePtr (*kScenes[])() = {bonus::makeFenceScene, bonus::makeTossScene, bonus::makeTableScene,
                                              bonus::makeValleyScene};
  static_assert(std::size(kScenes) == numbers::kBonusStages);
  // A stage out of range takes the nearest scene: 0 gives the fence, 5 the valley.
  return kScenes[std::clamp(stage, 1, numbers::kBonusStages) - 1]();
}

}  // namespace assets
