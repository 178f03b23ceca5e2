#pragma once
// The names of the placed objects that the game looks up, spelt once for the builders that give
// them and the game that finds them. The names are the artwork's own; docs/ARCHITECTURE.md
// ("The artwork's object names") says what each one is.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace assets::names {

// A path from the root through named objects, joined with '/' when compiled: "mc_scene/mc_in/t1".
template <const char*... parts>
struct PathOf {
  static constexpr auto chars = [] {
    std::array<char, ((std::string_view(parts).size() + 1) + ...) - 1> joined{};
    std::size_t at = 0;
    for (std::string_view part : {std::string_view(parts)...}) {
      if (at != 0) joined[at++] = '/';
      for (char c : part) joined[at++] = c;
    }
    return joined;
  }();
  static constexpr std::string_view value{chars.data(), chars.size()};
};

template <const char*... parts>
inline constexpr std::string_view kPath = PathOf<parts...>::value;

// Aiming and shooting, on every stage and on the intro.
inline constexpr char kProbe[] = "Bullet";
inline constexpr char kCrosshair[] = "player2";
inline constexpr char kAimPoint[] = "mcPlayer";
inline constexpr char kFireButtonClip[] = "Fbtn_mc";
inline constexpr char kFireButton[] = "F_btn1";
inline constexpr char kGun[] = "gun1";
inline constexpr char kJoystickFrame[] = "Joy_okvir";
inline constexpr char kJoystick[] = "joystick";
inline constexpr char kKnob[] = "knob";
inline constexpr char kJoystickWell[] = "joystickWell";
inline constexpr char kJoystickThumb[] = "joystickThumb";

// The scene: the moving layer, its inner layer, the target in it, the scope's second view and
// the far backdrop.
inline constexpr char kScene[] = "mc_scene";
inline constexpr char kSceneInner[] = "mc_in";
inline constexpr char kTarget[] = "t1";
inline constexpr char kScopeView[] = "mc_scene2";
inline constexpr char kBackdrop[] = "backpic";
// The bonus scenes' layer that holds their targets.
inline constexpr char kBonusTargets[] = "in1";

// The stage HUD: the shot counter clip, the clock and its start banner, the result panel.
inline constexpr char kShotCounter[] = "brojac1";
inline constexpr char kStageClock[] = "timer1";
inline constexpr char kTimeBanner[] = "timebanner1";
inline constexpr char kResultPanel[] = "finish1";

// The options panel on every menu and stage, two of its buttons, and the rewarded-video button.
inline constexpr char kOptionsPanel[] = "menu99";
// The save's notices: on the main menu, in the options panel, and its try-again button.
inline constexpr char kSaveNotice[] = "saveNotice";
inline constexpr char kSaveRetry[] = "saveRetry";
inline constexpr char kExitButton[] = "Mmenu1";
inline constexpr char kCloseButton[] = "close1";
inline constexpr char kRewardButton[] = "rew1";
// Inside the options panel: the sensitivity steps, its value and indicator, the two switches.
inline constexpr char kSensitivityUp[] = "sensUP";
inline constexpr char kSensitivityDown[] = "sensDOWN";
inline constexpr char kSensitivityText[] = "sensText";
inline constexpr char kSensitivityIndicator[] = "strelica1";
inline constexpr char kSoundOn[] = "sndON";
inline constexpr char kSoundOff[] = "sndOFF";
inline constexpr char kVibrationOn[] = "vibON";
inline constexpr char kVibrationOff[] = "vibOFF";

// The menus: the intro's play button, the main menu's buttons, bonus locks and panels, the
// select screens' way back and their info button and panel, the purse's text.
inline constexpr char kPlayButton[] = "play1";
inline constexpr char kStagesButton[] = "stage1";
inline constexpr char kBonusButton[] = "bonus1";
inline constexpr char kOptionsButton[] = "opti1";
inline constexpr char kProfileButton[] = "profile1a";
inline constexpr char kProfilePanel[] = "profile1b";
inline constexpr char kRankText[] = "rank1a";
// Under the rank: how many more medals the next rank takes.
inline constexpr char kNextRankText[] = "rank_next";
inline constexpr char kBonusLock1[] = "unlock1C";
inline constexpr char kBonusLock2[] = "unlock2C";
inline constexpr char kBackButton[] = "back1a";
inline constexpr char kMainMenuButton[] = "menu1a";
inline constexpr char kInfoButton[] = "info1";
inline constexpr char kInfoPanel[] = "info1a";
inline constexpr char kCoinsText[] = "money_txt";

// More of a stage: its menu button, live score, medal notice and how-to banner, and the bonus
// stages' end counters.
inline constexpr char kStageMenuButton[] = "menu1";
inline constexpr char kScoreText[] = "cpuScoreText";
inline constexpr char kMedalNotice[] = "medalNotif1";
inline constexpr char kHowToBanner[] = "headbanner1";
inline constexpr char kEndCounter2[] = "brojac2";
inline constexpr char kEndCounter3[] = "brojac3";

// Inside the result panel (the medal icons also stand on the select screens' stage buttons).
inline constexpr char kMedalIcon1[] = "med1";
inline constexpr char kMedalIcon2[] = "med2";
inline constexpr char kMedalIcon3[] = "med3";
inline constexpr char kNewBestBadge[] = "new1";
inline constexpr char kEarningsText[] = "cash1";
inline constexpr char kFinalScoreText[] = "finalscore1";
inline constexpr char kFinalTimeText[] = "finaltime1";
inline constexpr char kResultMenuButton[] = "menuF1";

// A target's scoring rings from the outside in, its gold rings, and the two regions that count a
// shot as a hit: the whole face and the mark.
inline constexpr char kRing7[] = "bod7";
inline constexpr char kRing8[] = "bod8";
inline constexpr char kRing9[] = "bod9";
inline constexpr char kRing10[] = "bod10";
inline constexpr char kGoldRing9[] = "gbod9";
inline constexpr char kGoldRing10[] = "gbod10";
inline constexpr char kTargetFace[] = "stat1";
inline constexpr char kTargetMark[] = "stat2";

// The main menu's profile panel lines: medals won, shots, accuracy and rank.
inline constexpr char kBronzeCount[] = "mb1";
inline constexpr char kSilverCount[] = "ms1";
inline constexpr char kGoldCount[] = "mg1";
inline constexpr char kShotsFiredText[] = "tsf1";
inline constexpr char kShotsHitText[] = "sh1";
inline constexpr char kShotsMissedText[] = "sm1";
inline constexpr char kAccuracyText[] = "acc1";
inline constexpr char kRankLine[] = "rankIN1";

// The banners' buttons, the bonus stopwatch's text and milliseconds, and the bonus select's best
// times (stages 1, 3 and 4) and best hits (stage 2).
inline constexpr char kStartButton[] = "timestart1";
inline constexpr char kHowToButton[] = "timestart2";
inline constexpr char kStopwatchText[] = "timer_txt";
inline constexpr char kStopwatchMillis[] = "timer_numb";
inline constexpr char kBestTime1[] = "timer_txt2";
inline constexpr char kBestTime3[] = "timer_txt3";
inline constexpr char kBestTime4[] = "timer_txt4";
inline constexpr char kBestMillis1[] = "timer_numb2";
inline constexpr char kBestMillis3[] = "timer_numb3";
inline constexpr char kBestMillis4[] = "timer_numb4";
inline constexpr char kBestHits2[] = "score_txt2e";

// The bonus scenes' targets, in the order their builders place them: the cans and bottles
// "t1"…"t7" on the fence and in the valley, the bottles "b1"…"b3" (the tossed ones too), and on
// the table each place's plate "t1a"… and the bottle "t1b"… standing on it.
inline constexpr std::array<std::string_view, 7> kNumberedTargets = {"t1", "t2", "t3", "t4", "t5", "t6", "t7"};
inline constexpr std::array<std::string_view, 3> kBottles = {"b1", "b2", "b3"};
inline constexpr std::array<std::string_view, 6> kPlates = {"t1a", "t2a", "t3a", "t4a", "t5a", "t6a"};
inline constexpr std::array<std::string_view, 6> kStandingBottles = {"t1b", "t2b", "t3b", "t4b", "t5b", "t6b"};

// A select screen's tile of a stage, "start1"…, and on the stage selects the stage's best score
// under it, "score_txt1" and the category's suffix.
inline std::string stageButton(int stage) { return "start" + std::to_string(stage); }
inline std::string bestScoreText(int stage, std::string_view categorySuffix) {
  return "score_txt" + std::to_string(stage) + std::string(categorySuffix);
}

}  // namespace assets::names
