#pragma once
// The fixed save records and their fields, each spelt once; record_layout.cpp builds the store's
// layout from these, so a reader and the layout cannot disagree. A stage's records are composed
// in stage_keys.h.

namespace game::save_keys {

inline constexpr const char* kOptionsRecord = "levelO1";
inline constexpr const char* kSensitivityField = "sensNum";
inline constexpr const char* kSpeedXField = "speedXNum";
inline constexpr const char* kSpeedYField = "speedYNum";
inline constexpr const char* kSoundField = "sound1";
inline constexpr const char* kVibrationField = "vibra1";

inline constexpr const char* kPurseRecord = "levelC1";
inline constexpr const char* kCoinsField = "coin1";

// Each lock keeps the y of its overlay; a bought lock keeps it off screen.
inline constexpr const char* kLocksRecord = "levelUnl1";
inline constexpr const char* kCategory2LockField = "unlock2";
inline constexpr const char* kCategory3LockField = "unlock3";
inline constexpr const char* kCategory4LockField = "unlock4";
inline constexpr const char* kMenuLock1Field = "unlock5C";
inline constexpr const char* kMenuLock2Field = "unlock6C";

// In every medal record (medalKey in stage_keys.h).
inline constexpr const char* kMedalField = "medal1";
inline constexpr const char* kEarningsField = "money1";

inline constexpr const char* kStatisticsRecord = "levelSt1";
inline constexpr const char* kHitsField = "SF1";
inline constexpr const char* kMissesField = "SM1";

// The prefixes a stage's records are composed from.
inline constexpr const char* kScoresRecordPrefix = "levelU";
inline constexpr const char* kScoreFieldPrefix = "score";
inline constexpr const char* kMedalRecordPrefix = "levelM";

}  // namespace game::save_keys
