/*
 * Turns a category and stage number into the values the artwork is built from. Two fixed tables,
 * one of radii and one of categories, feed stageArt, and the target, distance and title are then
 * derived from the StageArt it returns. Nothing here changes after start-up, so equal numbers give
 * equal results.
 */
#include "assets/stages/stage_art.h"

#include <algorithm>
#include <iterator>

#include "assets/game_numbers.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"

namespace assets::stages {
namespace {

// Outer ring radii: a hole stays near a fifth of the bull across, and the target shrinks with
// every stage even where the hole does not.
// The long range's targets stand far off behind the scope.
constexpr double kRangeRadii[] = {120, 104, 94, 84, 74, 66, 58, 50, 42, 36};
constexpr double kScopeRadii[] = {96, 68, 52, 42, 35, 29, 24, 20, 17, 15};
// Stage numbers are clamped to kStagesPerCategory and then index these arrays, so a shorter table
// would be read past its end.
static_assert(std::size(kRangeRadii) == numbers::kStagesPerCategory);
static_assert(std::size(kScopeRadii) == numbers::kStagesPerCategory);

// Rows must stay in category order, because categoryArt finds them by position and not by the
// number they hold.
const CategoryArt kCategories[] = {
    {1, "Outdoor range", engine::Rect::of(80, 100, 720, 570), layout::kCrosshair, layout::kSceneSize,
     targetLooks::kOutdoor, palette::kSand, false},
    {2, "Indoor range", engine::Rect::of(80, 100, 720, 570), layout::kCrosshair, layout::kSceneSize,
     targetLooks::kIndoor, palette::kBackstop, false},
    {3, "Dusk range", engine::Rect::of(80, 100, 720, 570), layout::kCrosshair, layout::kSceneSize, targetLooks::kDusk,
     palette::kDuskBerm, false},
    {4,
     "Long range",
     engine::Rect::of(60, 0, 1140, 700),
     layout::kScopeCrosshair,
     {3872, 2592},
     targetLooks::kLongRange,
     palette::kValleyMeadow,
     true},
};
static_assert(std::size(kCategories) == numbers::kScoredCategories);

// Stage 7 of each category and stage 3 of all but the dusk range: 7 of the 40 stages.
bool scoredByGoldMark(int category, int stage) { return stage == 7 || (stage == 3 && category != 3); }

}  // namespace

// Numbers outside the range take the nearest category: 0 gives the first, 9 the fourth. The
// reference points into the static table and stays valid.
const CategoryArt& categoryArt(int category) {
  return kCategories[std::clamp(category, 1, numbers::kScoredCategories) - 1];
}

engine::Vec2 aimStart(const CategoryArt& category) { return category.aimBounds.centre(); }

// The clamped numbers are what gets stored, so stage 12 becomes stage 10 throughout, with radius
// 36 on a range or 15 through the scope.
StageArt stageArt(int category, int stage) {
  const CategoryArt& c = categoryArt(category);
  const int index = std::clamp(stage, 1, numbers::kStagesPerCategory) - 1;
  StageArt art;
  art.category = c.category;
  art.stage = index + 1;
  art.ringRadius = (c.scope ? kScopeRadii : kRangeRadii)[index];
  art.goldOnly = scoredByGoldMark(c.category, art.stage);
  const engine::Vec2 start = aimStart(c);
  // The scene shifts against the aim point, so the scene point under the crosshair is the
  // crosshair's position plus the aim.
  art.bull = {c.crosshair.x + start.x, c.crosshair.y + start.y};
  return art;
}

MarkedTargetDef targetDef(const StageArt& stage) {
  MarkedTargetDef def{.x = stage.bull.x,
                      .y = stage.bull.y,
                      .radius = stage.ringRadius,
                      .look = categoryArt(stage.category).target,
                      .goldOnly = stage.goldOnly};
  return def;
}

// Stage 3 of the long range reads 300 + 50 * 2 = 400 m. Only the category is clamped here; the
// stage is used as given.
std::string distanceText(const StageArt& stage) {
  // First distance and step per stage, by category: outdoor, indoor, dusk, the long range.
  static constexpr int kFirst[] = {10, 10, 30, 300};
  static_assert(std::size(kFirst) == numbers::kScoredCategories);
  static constexpr int kStep[] = {5, 2, 5, 50};
  static_assert(std::size(kStep) == numbers::kScoredCategories);
  const int c = std::clamp(stage.category, 1, numbers::kScoredCategories) - 1;
  return std::to_string(kFirst[c] + kStep[c] * (stage.stage - 1)) + " m";
}

std::string stageTitle(const StageArt& stage) {
  return categoryArt(stage.category).name + " \u00b7 Stage " + std::to_string(stage.stage);
}

}  // namespace assets::stages
