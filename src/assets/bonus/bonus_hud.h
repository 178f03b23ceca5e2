#pragma once
// What stands over the bonus stages' scenes: the stopwatch, the counters, the start banner,
// the result panels and the medal notice.

#include <string>

#include "engine/clip.h"
#include "engine/node.h"

namespace assets {

// "timer1": a one-frame clip showing the stopwatch, its text "timer_txt" reading 00:00.0.
engine::ClipPtr makeStopwatch();
// "timer_numb": the run's milliseconds, kept but not shown.
engine::NodePtr makeMillisecondText();
// "timebanner1": a modal card with the stage's task and the button "timestart1".
engine::ClipPtr makeStartBanner(int stage);
// "toss_card": what the toss stage holds, shown over the opening view until the first bottle
// flies; it takes no input and hides nothing the crosshair looks at.
engine::ClipPtr makeTossCard();
// "finish1" of a timed stage: finaltime1, med1..med3, new1, menuF1; modal, hidden below the view.
engine::ClipPtr makeTimedResultPanel(int stage);
// "finish1" of the hits stage: finalscore1, med1..med3, new1, menuF1.
engine::ClipPtr makeHitsResultPanel();
// An end counter of `frames` frames whose pose shows how many targets are left.
engine::ClipPtr makeTargetCounter(const std::string& name, int frames);
// "brojac1" of the hits stage, 4 frames: which toss is in the air.
engine::ClipPtr makeTossCounter();
// "hits_plate" and "cpuScoreText": the live hits display of the hits stage.
engine::NodePtr makeHitsPlate();
engine::NodePtr makeHitsText();
// "medalNotif1": rests hidden on frame 1; the labels bronze1, silver1, gold1 start a medal's pop.
engine::ClipPtr makeMedalNotice();
// "menu1": the in-stage menu button.
engine::NodePtr makeStageMenuButton();

}  // namespace assets
