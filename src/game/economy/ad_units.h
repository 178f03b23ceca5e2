#pragma once
// The ad network's unit identifiers: one for start-up, five for the stages.

namespace game {

inline constexpr const char* kStartupAdUnit = "marksman-startup";
inline constexpr const char* kStageAdUnits[5] = {"marksman-stage-1", "marksman-stage-2", "marksman-stage-3",
                                                 "marksman-stage-4", "marksman-stage-5"};

}  // namespace game
