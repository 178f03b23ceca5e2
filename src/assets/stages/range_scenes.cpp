#include "assets/stages/range_scenes.h"

#include "assets/object_names.h"
#include "assets/stages/outdoor_range.h"
#include "assets/stages/scene_parts.h"

namespace assets::stages {
namespace {

// The sunny range is the intro's; only the target is this stage's own.
engine::NodePtr makeOutdoorStageScene(const StageArt& stage) {
  const MarkedTargetDef target = targetDef(stage);
  // The intro's stand is sized for its own card, 1.45 radii to the card's edge.
  const TargetDef stand{.x = target.x, .y = target.y, .radius = targetCardHalf(target.radius) / 1.45};
  engine::NodePtr scene = makeOutdoorScene(stand, distanceText(stage));
  if (engine::Node* in = scene->child(names::kSceneInner)) {
    in->removeAllChildren();
    in->addChild(makeMarkedTarget(target));
  }
  return scene;
}

}  // namespace

engine::NodePtr makeBackdrop(int category) {
  switch (category) {
    case 2:
      return makeIndoorBackdrop();
    case 3:
      return makeDuskBackdrop();
    case 4:
      return makeValleyBackdrop();
    default:
      return makeOutdoorBackdrop();
  }
}

engine::NodePtr makeStageScene(const StageArt& stage) {
  switch (stage.category) {
    case 2:
      return makeIndoorScene(stage);
    case 3:
      return makeDuskScene(stage);
    case 4:
      return makeValleyScene(stage);
    default:
      return makeOutdoorStageScene(stage);
  }
}

}  // namespace assets::stages
