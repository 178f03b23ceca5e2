#pragma once
// The forty scored stages as data: what the artwork of a category and of one stage depends on.

#include <string>

#include "assets/kit/marked_target.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace assets::stages {

struct CategoryArt {
  int category = 1;
  std::string name;        // "Outdoor range"
  engine::Rect aimBounds;  // where the bounds handler keeps the aim point
  engine::Vec2 crosshair;
  engine::Vec2 sceneSize;  // the scene's resting size, which the pulse returns to
  TargetLook target;
  engine::Color insetGround;  // behind the target in the spotting scope
  bool scope = false;         // the scene is seen through the rifle scope alone
};

struct StageArt {
  int category = 1;
  int stage = 1;
  double ringRadius = 150;
  bool goldOnly = false;  // scored by the gold mark alone
  engine::Vec2 bull;      // the bull's centre in scene coordinates
};

// Category 1 to 4.
const CategoryArt& categoryArt(int category);
// Category 1 to 4, stage 1 to 10.
StageArt stageArt(int category, int stage);
// The middle of the category's aim bounds, where the aim point starts.
engine::Vec2 aimStart(const CategoryArt& category);
// The target of the stage as the scene places it.
MarkedTargetDef targetDef(const StageArt& stage);
// How far the stage's target stands, as its range's sign says it: further with every stage.
std::string distanceText(const StageArt& stage);
// "Outdoor range · Stage 3".
std::string stageTitle(const StageArt& stage);

}  // namespace assets::stages
