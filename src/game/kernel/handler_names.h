#pragma once
// Every handler name the game defines or registers, spelt once. The plain ones are constants; a
// family that runs over stages, categories or ad units is one function that composes its member,
// used alike where the member is defined and where it is registered.

#include <string_view>

#include "game/kernel/handler_name.h"

namespace game::handlers {

// The joystick and the aim.
inline constexpr HandlerName kOnMouseDown{"on_mouseDown"};
inline constexpr HandlerName kOnMouseUp{"on_mouseUp"};
inline constexpr HandlerName kOnMouseOut{"on_mouseOut"};
inline constexpr HandlerName kDown{"Down"};
inline constexpr HandlerName kOnEnterFrame{"on_enterFrame"};
inline constexpr HandlerName kFollowMouse{"followMouse"};
// The bounds of the aim: the ranges, the scope, the first two bonus stages.
inline constexpr HandlerName kFollowKeep{"followKeep"};
inline constexpr HandlerName kFollowKeep2{"followKeep2"};
inline constexpr HandlerName kFollowKeepB1{"followKeepB1"};

// Navigation between the menus.
inline constexpr HandlerName kP1Click{"p1Click"};
inline constexpr HandlerName kStage1Click{"stage1Click"};
inline constexpr HandlerName kBonus1Click{"bonus1Click"};
inline constexpr HandlerName kBack1aClick{"back1aClick"};
inline constexpr HandlerName kMenu1aClick{"menu1aClick"};
inline constexpr HandlerName kOpti1Click{"opti1Click"};
inline constexpr HandlerName kProfile1aClick{"profile1aClick"};
inline constexpr HandlerName kProfile1bClick{"profile1bClick"};
// The save's notices: trying the device again, and closing the word that the save was repaired.
inline constexpr HandlerName kSaveRetryClick{"saveRetryClick"};
inline constexpr HandlerName kSaveNoticeClose{"saveNoticeClose"};

// The in-stage menu button, by category; the bonus range has two.
inline constexpr HandlerName kM1Click{"m1Click"};
inline constexpr HandlerName kM1Clickb{"m1Clickb"};
inline constexpr HandlerName kM1Clickc{"m1Clickc"};
inline constexpr HandlerName kM1Clickd{"m1Clickd"};
inline constexpr HandlerName kM1Clicke{"m1Clicke"};
inline constexpr HandlerName kM2Clicke{"m2Clicke"};
// The options panel's close button: plain, and the one that also starts the stopwatch.
inline constexpr HandlerName kC1Click{"c1Click"};
inline constexpr HandlerName kC2Click{"c2Click"};
// The timed bonus stages' start banner.
inline constexpr HandlerName kTm1Click{"tm1Click"};
// A scored stage's banner button (on the node's own list, never in the catalog).
inline constexpr HandlerName kTm2Click{"tm2Click"};

// The options panel.
inline constexpr HandlerName kSensUp1{"SensUP1"};
inline constexpr HandlerName kSensDown1{"sensDOWN1"};
inline constexpr HandlerName kSndOnGo{"sndONGO"};
inline constexpr HandlerName kSndOffGo{"sndOFFGO"};
inline constexpr HandlerName kVibOnGo{"vibONGO"};
inline constexpr HandlerName kVibOffGo{"vibOFFGO"};
inline constexpr HandlerName kUgScore1{"UGscore1"};
inline constexpr HandlerName kStrelica1{"Strelica1"};

// The purse, the locks and the ads.
inline constexpr HandlerName kMoneyRefresh1{"moneyRefresh1"};
inline constexpr HandlerName kMoneyRefresh2{"moneyRefresh2"};
inline constexpr HandlerName kUn1CClick{"un1CClick"};
inline constexpr HandlerName kUn2Click{"un2Click"};
inline constexpr HandlerName kUn3Click{"un3Click"};
inline constexpr HandlerName kUn4Click{"un4Click"};
inline constexpr HandlerName kOnReceiveAd{"onReceiveAd"};
inline constexpr HandlerName kOnRewardReceived{"onRewardReceived"};
inline constexpr HandlerName kOnRewardVideoStarted{"onRewardVideoStarted"};
inline constexpr HandlerName kOnRewardVideoClosed{"onRewardVideoClosed"};
inline constexpr HandlerName kRew1Go{"rew1go"};

// Fire: the two stage handlers (the first category's, every other's), the intro's offset
// shots, and the bonus stages' handlers, which count no shot.
inline constexpr HandlerName kRpClick{"rpClick"};
inline constexpr HandlerName kRClick{"rClick"};
inline constexpr HandlerName kR2Click{"r2Click"};
inline constexpr HandlerName kR3Click{"r3Click"};
inline constexpr HandlerName kR4Click{"r4Click"};
inline constexpr HandlerName kR5Click{"r5Click"};
inline constexpr HandlerName kR6Click{"r6Click"};
inline constexpr HandlerName kRpBClick{"rpBClick"};
inline constexpr HandlerName kRBClick{"rBClick"};
inline constexpr HandlerName kRB2Click{"rB2Click"};
inline constexpr HandlerName kRB4Click{"rB4Click"};

// Counting and scoring a shot.
inline constexpr HandlerName kStats1a{"stats1a"};
inline constexpr HandlerName kMetaBod1{"metaBod1"};
inline constexpr HandlerName kMetaBod2{"metaBod2"};
inline constexpr HandlerName kArrayFrame{"arrayFrame"};

// The resolvers of the ranges, by hole size, then the intro's offset ones.
inline constexpr HandlerName kMoveBulletBullet{"moveBulletBullet"};
inline constexpr HandlerName kMoveBulletBullet2{"moveBulletBullet2"};
inline constexpr HandlerName kMoveBulletBullet3{"moveBulletBullet3"};
inline constexpr HandlerName kMoveBulletBullet4{"moveBulletBullet4"};
inline constexpr HandlerName kMoveBulletBullet5{"moveBulletBullet5"};
inline constexpr HandlerName kMoveBulletBullet6{"moveBulletBullet6"};
inline constexpr HandlerName kMoveBulletBullet7{"moveBulletBullet7"};
inline constexpr HandlerName kMoveBulletBullet8{"moveBulletBullet8"};
inline constexpr HandlerName kMoveBulletBullet8L11{"moveBulletBullet8L11"};
inline constexpr HandlerName kMoveBulletBullet8L12{"moveBulletBullet8L12"};
inline constexpr HandlerName kMoveBulletBullet8L13{"moveBulletBullet8L13"};
inline constexpr HandlerName kMoveBulletBullet9L14{"moveBulletBullet9L14"};
inline constexpr HandlerName kMoveBulletBullet9L15{"moveBulletBullet9L15"};
// The bonus stages' resolvers.
inline constexpr HandlerName kMoveBulletBulletB1{"moveBulletBulletB1"};
inline constexpr HandlerName kMoveBulletBulletB2{"moveBulletBulletB2"};
inline constexpr HandlerName kMoveBulletBulletB3{"moveBulletBulletB3"};
inline constexpr HandlerName kMoveBulletBulletB4{"moveBulletBulletB4"};

// Every constant above, for the check that each names a defined handler (tm2Click aside).
inline constexpr HandlerName kCatalogued[] = {kOnMouseDown,
                                              kOnMouseUp,
                                              kOnMouseOut,
                                              kDown,
                                              kOnEnterFrame,
                                              kFollowMouse,
                                              kFollowKeep,
                                              kFollowKeep2,
                                              kFollowKeepB1,
                                              kP1Click,
                                              kStage1Click,
                                              kBonus1Click,
                                              kBack1aClick,
                                              kMenu1aClick,
                                              kOpti1Click,
                                              kProfile1aClick,
                                              kProfile1bClick,
                                              kSaveRetryClick,
                                              kSaveNoticeClose,
                                              kM1Click,
                                              kM1Clickb,
                                              kM1Clickc,
                                              kM1Clickd,
                                              kM1Clicke,
                                              kM2Clicke,
                                              kC1Click,
                                              kC2Click,
                                              kTm1Click,
                                              kSensUp1,
                                              kSensDown1,
                                              kSndOnGo,
                                              kSndOffGo,
                                              kVibOnGo,
                                              kVibOffGo,
                                              kUgScore1,
                                              kStrelica1,
                                              kMoneyRefresh1,
                                              kMoneyRefresh2,
                                              kUn1CClick,
                                              kUn2Click,
                                              kUn3Click,
                                              kUn4Click,
                                              kOnReceiveAd,
                                              kOnRewardReceived,
                                              kOnRewardVideoStarted,
                                              kOnRewardVideoClosed,
                                              kRew1Go,
                                              kRpClick,
                                              kRClick,
                                              kR2Click,
                                              kR3Click,
                                              kR4Click,
                                              kR5Click,
                                              kR6Click,
                                              kRpBClick,
                                              kRBClick,
                                              kRB2Click,
                                              kRB4Click,
                                              kStats1a,
                                              kMetaBod1,
                                              kMetaBod2,
                                              kArrayFrame,
                                              kMoveBulletBullet,
                                              kMoveBulletBullet2,
                                              kMoveBulletBullet3,
                                              kMoveBulletBullet4,
                                              kMoveBulletBullet5,
                                              kMoveBulletBullet6,
                                              kMoveBulletBullet7,
                                              kMoveBulletBullet8,
                                              kMoveBulletBullet8L11,
                                              kMoveBulletBullet8L12,
                                              kMoveBulletBullet8L13,
                                              kMoveBulletBullet9L14,
                                              kMoveBulletBullet9L15,
                                              kMoveBulletBulletB1,
                                              kMoveBulletBulletB2,
                                              kMoveBulletBulletB3,
                                              kMoveBulletBulletB4};

// The families, each composing its member from a category (1 to 5, 5 the bonus range), a stage
// (1 to 10) or a stage ad unit (1 to 5). By stage: the live result "cpuScore7b", its saver
// "saveScore7b", the select screen's button "s7Clickb", the scope's resolver "moveBulletBulletS3".
// By category: the tick that opens earned stages "Uscore1b", the category button "kateg2Click",
// the options panel's exit to the select screen "Mm2Click", the result panel's menu button
// "mfClick1b", the select screen's info panel shown "i1bClick" and hidden "i1abClick". By ad
// unit: an interstitial received, "onReceiveAd4".
HandlerName scopeResolver(int stage);
HandlerName stageUnlocker(int category);
HandlerName categoryOpener(int category);
HandlerName stageExit(int category);
HandlerName resultMenu(int category);
HandlerName infoShow(int category);
HandlerName infoHide(int category);
HandlerName stageAdReceived(int unit);
HandlerName liveResult(int category, int stage);
HandlerName resultSaver(int category, int stage);
HandlerName stageOpener(int category, int stage);

}  // namespace game::handlers
