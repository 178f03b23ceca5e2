/*
 * Builds lookup paths at compile time by handing the artwork's name constants to kPath, outermost
 * container first. The results are plain string views that own nothing and point at storage
 * lasting the whole run, so they can sit in constexpr wiring tables and be passed around freely.
 * Wiring, lookups and setters share the same constant for an object, so a changed name reaches
 * them together.
 */
#pragma once
// The paths the game looks placed objects up by, joined from the artwork's own names so that a
// path and the object a builder names cannot drift apart.

#include <string_view>

#include "assets/object_names.h"

namespace game::paths {

using assets::names::kPath;
namespace names = assets::names;

// The names:: prefix is needed: several paths share their name with the artwork name they are
// built from, and a bare kFireButton here would mean the path being declared.
inline constexpr std::string_view kFireButton = kPath<names::kFireButtonClip, names::kFireButton>;
inline constexpr std::string_view kSceneInner = kPath<names::kScene, names::kSceneInner>;
inline constexpr std::string_view kBonusTargets = kPath<names::kScene, names::kBonusTargets>;
// The target sits inside the inner scene, so this path needs all three names, while the bonus
// targets above hang directly off the scene.
inline constexpr std::string_view kTarget = kPath<names::kScene, names::kSceneInner, names::kTarget>;
inline constexpr std::string_view kKnob = kPath<names::kJoystick, names::kKnob>;
// From here to kVibrationOff the paths start at the options panel.
inline constexpr std::string_view kExitButton = kPath<names::kOptionsPanel, names::kExitButton>;
inline constexpr std::string_view kCloseButton = kPath<names::kOptionsPanel, names::kCloseButton>;
inline constexpr std::string_view kSensitivityUp = kPath<names::kOptionsPanel, names::kSensitivityUp>;
inline constexpr std::string_view kSensitivityDown = kPath<names::kOptionsPanel, names::kSensitivityDown>;
inline constexpr std::string_view kSensitivityText = kPath<names::kOptionsPanel, names::kSensitivityText>;
inline constexpr std::string_view kSensitivityIndicator = kPath<names::kOptionsPanel, names::kSensitivityIndicator>;
// The on and off buttons are separate objects that serve both as click targets and as lamps.
// lightSwitch takes them as on path, then off path; swapped, the panel would light the wrong one.
inline constexpr std::string_view kSoundOn = kPath<names::kOptionsPanel, names::kSoundOn>;
inline constexpr std::string_view kSoundOff = kPath<names::kOptionsPanel, names::kSoundOff>;
inline constexpr std::string_view kVibrationOn = kPath<names::kOptionsPanel, names::kVibrationOn>;
inline constexpr std::string_view kVibrationOff = kPath<names::kOptionsPanel, names::kVibrationOff>;
inline constexpr std::string_view kResultMedal1 = kPath<names::kResultPanel, names::kMedalIcon1>;
inline constexpr std::string_view kResultMedal2 = kPath<names::kResultPanel, names::kMedalIcon2>;
inline constexpr std::string_view kResultMedal3 = kPath<names::kResultPanel, names::kMedalIcon3>;
inline constexpr std::string_view kNewBest = kPath<names::kResultPanel, names::kNewBestBadge>;
inline constexpr std::string_view kResultEarnings = kPath<names::kResultPanel, names::kEarningsText>;
inline constexpr std::string_view kFinalScore = kPath<names::kResultPanel, names::kFinalScoreText>;
inline constexpr std::string_view kFinalTime = kPath<names::kResultPanel, names::kFinalTimeText>;
inline constexpr std::string_view kResultMenu = kPath<names::kResultPanel, names::kResultMenuButton>;
// From here to kProfileRank the paths start at the profile panel, and fillProfilePanel writes the
// texts.
inline constexpr std::string_view kBronzeCount = kPath<names::kProfilePanel, names::kBronzeCount>;
inline constexpr std::string_view kSilverCount = kPath<names::kProfilePanel, names::kSilverCount>;
inline constexpr std::string_view kGoldCount = kPath<names::kProfilePanel, names::kGoldCount>;
inline constexpr std::string_view kShotsFired = kPath<names::kProfilePanel, names::kShotsFiredText>;
inline constexpr std::string_view kShotsHit = kPath<names::kProfilePanel, names::kShotsHitText>;
inline constexpr std::string_view kShotsMissed = kPath<names::kProfilePanel, names::kShotsMissedText>;
inline constexpr std::string_view kAccuracy = kPath<names::kProfilePanel, names::kAccuracyText>;
// The rank is written to two objects: this one, and one found by the bare name kRankText with no
// container in front.
inline constexpr std::string_view kProfileRank = kPath<names::kProfilePanel, names::kRankLine>;
inline constexpr std::string_view kStopwatchText = kPath<names::kStageClock, names::kStopwatchText>;

}  // namespace game::paths
