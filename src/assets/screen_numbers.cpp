/*
 * Maps categories and stages to screen numbers and labels, and lists the reachable screens in
 * ascending order. The list takes its stage entries from stageScreen and stageLabel, so lookups
 * and list agree. Categories count from 1, the bonus category last, and index the tables directly;
 * entry 0 is only padding.
 */
#include "assets/screen_numbers.h"

#include "assets/game_numbers.h"

namespace assets {

std::string categorySuffix(int category) {
  static const char* const kSuffix[] = {"", "", "b", "c", "d", "e"};
  static_assert(std::size(kSuffix) == numbers::kBonusCategory + 1);
  // An unknown category gives "", the same as category 1.
  return category >= 1 && category <= numbers::kBonusCategory ? kSuffix[category] : "";
}

int stageScreen(int category, int stage) {
  // Each category's first screen; the numbers between the categories stay unused.
  static constexpr int kFirst[] = {0, 9, 26, 38, 50, screen::kFirstBonusStage};
  static_assert(std::size(kFirst) == numbers::kBonusCategory + 1);
  static_assert(
      [] {
        for (int c = 1; c < numbers::kBonusCategory; ++c) {
          if (kFirst[c] + numbers::kStagesPerCategory > kFirst[c + 1]) return false;
        }
        return true;
      }(),
      "a category's stages run into the next category's screens");
  // Category 2, stage 3 gives 26 + 3 - 1 = 28. A bad category gives 0, which is no screen; the
  // stage is not checked.
  return category >= 1 && category <= numbers::kBonusCategory ? kFirst[category] + stage - 1 : 0;
}

std::string stageLabel(int category, int stage) { return "lev" + std::to_string(stage) + categorySuffix(category); }

const std::vector<ScreenSlot>& screenSlots() {
  // Built on the first call, then shared by later ones.
  static const std::vector<ScreenSlot> slots = [] {
    std::vector<ScreenSlot> s = {{screen::kIntro, ""}, {screen::kMainMenu, "gmenu"}, {screen::kCategories, "lmenu"}};
    for (int k = 1; k <= numbers::kBonusCategory; ++k)
      s.push_back({screen::kSelect1 + k - 1, "kateg" + std::to_string(k)});
    for (int c = 1; c <= numbers::kBonusCategory; ++c) {
      for (int st = 1; st <= numbers::stagesIn(c); ++st) s.push_back({stageScreen(c, st), stageLabel(c, st)});
    }
    return s;
  }();
  return slots;
}

}  // namespace assets
