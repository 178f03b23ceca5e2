#pragma once
// The fixed save records and their fields, each spelt once; record_layout.cpp builds the store's
// layout from these, so a reader and the layout cannot disagree. A stage's records are composed
// in stage_keys.h.

namespace game::save_keys {

inline constexpr char kOptionsRecord[] = "levelO1";
inline constexpr char kSensitivityField[] = "sensNum";
inline constexpr char kSpeedXField[] = "speedXNum";
inline constexpr char kSpeedYField[] = "speedYNum";
inline constexpr char kSoundField[] = "sound1";
inline constexpr char kVibrationField[] = "vibra1";

inline constexpr char kPurseRecord[] = "levelC1";
inline constexpr char kCoinsField[] = "coin1";

// Each lock keeps the y of its overlay; a bought lock keeps it off screen.
inline constexpr char kLocksRecord[] = "levelUnl1";
inline constexpr char kCategory2LockField[] = "unlock2";
inline constexpr char kCategory3LockField[] = "unlock3";
inline constexpr char kCategory4LockField[] = "unlock4";
inline constexpr char kMenuLock1Field[] = "unlock5C";
inline constexpr char kMenuLock2Field[] = "unlock6C";

// In every medal record (medalKey in stage_keys.h).
inline constexpr char kMedalField[] = "medal1";
inline constexpr char kEarningsField[] = "money1";

inline constexpr char kStatisticsRecord[] = "levelSt1";
inline constexpr char kHitsField[] = "SF1";
inline constexpr char kMissesField[] = "SM1";

// The prefixes a stage's records are composed from.
inline constexpr char kScoresRecordPrefix[] = "levelU";
inline constexpr char kScoreFieldPrefix[] = "score";
inline constexpr char kMedalRecordPrefix[] = "levelM";

}  // namespace game::save_keys
