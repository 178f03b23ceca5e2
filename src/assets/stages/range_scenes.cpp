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

// Each scored category's backdrop and scene; the first row is the one any other number gets.
struct RangeRow {
  int category;
  engine::NodePtr (*backdrop)();
  engine::NodePtr (*scene)(const StageArt&);
};

constexpr RangeRow kRanges[] = {
    {1, makeOutdoorBackdrop, makeOutdoorStageScene},
    {2, makeIndoorBackdrop, makeIndoorScene},
    {3, makeDuskBackdrop, makeDuskScene},
    {4, makeValleyBackdrop, makeValleyScene},
};

const RangeRow& rangeOf(int category) {
  for (const RangeRow& row : kRanges) {
    if (row.category == category) return row;
  }
  return kRanges[0];
}

}  // namespace

engine::NodePtr makeBackdrop(int category) { return rangeOf(category).backdrop(); }

engine::NodePtr makeStageScene(const StageArt& stage) { return rangeOf(stage.category).scene(stage); }

}  // namespace assets::stages
