#pragma once
// Where a stage's best score and medal are kept: category 1 to 4 for the scored ranges and 5
// for the bonus range, stage 1 to 10.

#include <string>

#include "assets/screen_numbers.h"
#include "game/save/save_keys.h"

namespace game {

// The record of a category's best scores: "levelU2".
inline std::string scoreKey(int category) { return save_keys::kScoresRecordPrefix + std::to_string(category); }
// A stage's field in it: "score7b".
inline std::string scoreField(int category, int stage) {
  return save_keys::kScoreFieldPrefix + std::to_string(stage) + assets::categorySuffix(category);
}
// A stage's medal record: "levelMb7".
inline std::string medalKey(int category, int stage) {
  return save_keys::kMedalRecordPrefix + assets::categorySuffix(category) + std::to_string(stage);
}

}  // namespace game
