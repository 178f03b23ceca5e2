#pragma once
// The end of a scored stage: the result panel and the medal toast that plays during play.

#include "assets/stages/stage_art.h"
#include "engine/node.h"

namespace assets::stages {

// The length of each of the toast's labelled sequences.
inline constexpr int kToastLength = 60;

// "finish1": waiting below the screen at x 667, built round its own centre so that at y 375 its
// clear "blocker" covers the whole view; it holds finalscore1, cash1, the hidden medals med1 to
// med3 and badge new1, the button menuF1 and the empty finaltime1.
engine::NodePtr makeResultPanel(const StageArt& stage);
// "medalNotif1": resting hidden on frame 1; "bronze1", "silver1" and "gold1" each slide a
// medal toast in and out, then return to frame 1.
engine::NodePtr makeMedalToast();

}  // namespace assets::stages
