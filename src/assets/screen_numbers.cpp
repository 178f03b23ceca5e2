/*
 * Turns a category and stage into a screen number and a label, and uses both to list the reachable
 * screens, built once on first use.
 */
#include "assets/screen_numbers.h"

namespace assets {

std::string categorySuffix(int category) {
  static const char* const kSuffix[] = {"", "", "b", "c", "d", "e"};
  return category >= 1 && category <= 5 ? kSuffix[category] : "";
}

int stageScreen(int category, int stage) {
  // First screen of each category, with index 0 as filler: category 2, stage 3 gives 26 + 3 - 1 =
  // 28. Callers keep the stage within its range.
  static const int kFirst[] = {0, 9, 26, 38, 50, 62};
  return category >= 1 && category <= 5 ? kFirst[category] + stage - 1 : 0;
}

std::string stageLabel(int category, int stage) { return "lev" + std::to_string(stage) + categorySuffix(category); }

const std::vector<ScreenSlot>& screenSlots() {
  static const std::vector<ScreenSlot> slots = [] {
    std::vector<ScreenSlot> s = {{screen::kIntro, ""}, {screen::kMainMenu, "gmenu"}, {screen::kCategories, "lmenu"}};
    for (int k = 1; k <= 5; ++k) s.push_back({screen::kSelect1 + k - 1, "kateg" + std::to_string(k)});
    for (int c = 1; c <= 5; ++c) {
      for (int st = 1; st <= (c == 5 ? 4 : 10); ++st) s.push_back({stageScreen(c, st), stageLabel(c, st)});
    }
    return s;
  }();
  return slots;
}

}  // namespace assets
