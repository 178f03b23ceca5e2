#pragma once
// The game's screens by number and label.

#include <string>
#include <vector>

#include "assets/game_numbers.h"

namespace assets {

namespace screen {
inline constexpr int kIntro = 1;
inline constexpr int kMainMenu = 2;          // "gmenu"
inline constexpr int kCategories = 3;        // "lmenu"
inline constexpr int kSelect1 = 4;           // "kateg1" .. "kateg4" are 4 .. 7
inline constexpr int kBonusSelect = 8;       // "kateg5"
inline constexpr int kFirstBonusStage = 62;  // "lev1e"
inline constexpr int kLast = kFirstBonusStage + numbers::kBonusStages - 1;
}  // namespace screen

struct ScreenSlot {
  int number;
  std::string label;  // "" for the intro
};

// Every screen the game can reach, in sequence order (positions without a screen are absent).
const std::vector<ScreenSlot>& screenSlots();
// The screen number of a category's stage (stage 1 to numbers::stagesIn(category)).
int stageScreen(int category, int stage);
// The label of a category's stage: "lev3", "lev3b", "lev1e".
std::string stageLabel(int category, int stage);
// The category letter used in keys, labels and handler names: "", "b", "c", "d", "e".
std::string categorySuffix(int category);

}  // namespace assets
