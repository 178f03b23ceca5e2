#pragma once
// How many stages the game has and what a medal takes and pays, below the artwork and the game
// alike: the select screens draw as many tiles as the game wires stages, and the result panel
// prints the same scores and coins that the game's medal steps compare and pay.

#include <array>
#include <iterator>

namespace assets::numbers {

// The four scored ranges are categories 1 to 4; the bonus range is the category after them.
inline constexpr int kScoredCategories = 4;
inline constexpr int kStagesPerCategory = 10;
inline constexpr int kBonusCategory = kScoredCategories + 1;
inline constexpr int kBonusStages = 4;

// Stages 1 to this in a category (the bonus range's too).
constexpr int stagesIn(int category) { return category == kBonusCategory ? kBonusStages : kStagesPerCategory; }
constexpr bool isScoredCategory(int category) { return category >= 1 && category <= kScoredCategories; }

// What a range costs, by category (the first is open from the start), and the bonus range.
inline constexpr int kCategoryPrices[] = {0, 300, 700, 1200};
static_assert(std::size(kCategoryPrices) == kScoredCategories);
inline constexpr int kBonusRangePrice = 1800;

// A scored stage's best of this many points opens the next stage of its category.
inline constexpr int kUnlockScore = 30;

// A scored stage's medals, lowest first. `word` is what the save keeps and `notice` the medal
// notice's sequence; the player reads `title` and `caps`.
struct Medal {
  const char* word;
  const char* notice;
  const char* title;
  const char* caps;
  int score;  // the points that earn it
  int coins;  // paid once, the first time it is earned
};

inline constexpr const char* kNoMedal = "none";
inline constexpr std::array<Medal, 3> kMedals = {{
    {"bronze", "bronze1", "Bronze", "BRONZE", 30, 25},
    {"silver", "silver1", "Silver", "SILVER", 60, 25},
    {"gold", "gold1", "Gold", "GOLD", 90, 50},
}};

}  // namespace assets::numbers
