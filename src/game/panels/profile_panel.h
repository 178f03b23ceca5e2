#pragma once
#include <cstdint>
#include <string>

namespace game {

class GameRoot;

// Counts the medals of categories 1 to 4 and writes the profile panel and the rank.
void fillProfilePanel(GameRoot& game);
// Accuracy in whole percent, halves rounded up, from the division first (29 of 200 is 14).
std::int64_t accuracyPercent(double hits, double misses);
// The rank text for a number of medals held.
std::string rankText(std::uint32_t medals);
// What the next rank takes, for the line under the rank.
std::string nextRankText(std::uint32_t medals);

}  // namespace game
