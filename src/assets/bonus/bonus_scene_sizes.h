#pragma once
// The four bonus scenes' resting sizes, the aim point's start and the long shot's scope: apart
// from the scenes' builders, so that the parts the scenes are built from can read them too.

#include "assets/game_numbers.h"
#include "engine/geometry.h"

namespace assets::bonus {

// Resting sizes of the four scenes.
inline constexpr engine::Vec2 kSceneSize[] = {{3211.75, 2150}, {3374.75, 2150}, {2200, 1462.5}, {3872, 2592}};
static_assert(std::size(kSceneSize) == numbers::kBonusStages);
// Where the aim point starts: the middle of each stage's aim bounds.
inline constexpr engine::Vec2 kAimStart[] = {{675, 700}, {675, 700}, {440, 385}, {630, 350}};
static_assert(std::size(kAimStart) == numbers::kBonusStages);
inline constexpr double kScopeRadius = 330;

}  // namespace assets::bonus
