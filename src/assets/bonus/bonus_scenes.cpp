#include "assets/bonus/bonus_scenes.h"

#include "assets/bonus/scene_parts.h"

namespace assets {

engine::NodePtr makeBonusScene(int stage) {
  constexpr engine::NodePtr (*kScenes[])() = {bonus::makeFenceScene, bonus::makeTossScene, bonus::makeTableScene,
                                              bonus::makeValleyScene};
  return kScenes[stage >= 1 && stage <= 3 ? stage - 1 : 3]();
}

}  // namespace assets
