/*
 * Drives clips through their frames and checks where they stand, whether they play and what they
 * ran. Attaching a clip to the runtime's root starts it, rt.tick() moves it on, and goto calls act
 * at once. Pose and script callbacks write into one Probe, so a single log shows both which
 * callbacks ran and in what order. Tests that care only about later steps clear the log after
 * attach, because attaching already logs frame 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/fixtures.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::Probe;
using Log = std::vector<std::string>;

// A clip whose pose and every frame's script write to the probe.
ClipPtr recordingClip(const std::string& name, int frames, Probe& probe) {
  ClipPtr clip = makeClip(name, frames);
  // The callbacks outlive this function, so they copy name but hold the probe by reference. The
  // probe has to stay alive as long as the clip may still run.
  clip->setPose([&probe, name](Clip&, int frame) { probe.log.push_back(name + " pose " + std::to_string(frame)); });
  for (int f = 1; f <= frames; ++f) {
    // The script logs currentFrame() instead of f, so the log also shows that the clip already
    // stands on the new frame when its script runs.
    clip->setFrameScript(
        f, [&probe, name](Clip& c) { probe.log.push_back(name + " script " + std::to_string(c.currentFrame())); });
  }
  return clip;
}

TEST(ClipStart, NewClipStandsOnFrameOnePlaying) {
  // No runtime is involved here, so these values come from makeClip alone.
  ClipPtr clip = makeClip("c", 5);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->totalFrames(), 5);
}

TEST(ClipStart, FrameOneScriptRunsOnceWhenTheClipJoinsTheTree) {
  Runtime rt;
  Probe probe;
  ClipPtr clip = recordingClip("c", 4, probe);
  // Building the clip and setting its callbacks must run nothing; the first entries come from
  // attach.
  EXPECT_TRUE(probe.log.empty());
  attach(rt.root(), clip);
  EXPECT_EQ(probe.log, (Log{"c pose 1", "c script 1"}));
  // Moving it to another parent is no second creation.
  Node& holder = attach(rt.root(), makeSprite("holder"));
  attach(holder, clip);
  // Still the two entries from the first attach. A restart on the move would make four.
  EXPECT_EQ(probe.log.size(), 2u);
}

TEST(ClipStart, NestedClipsStartInTreeOrder) {
  Runtime rt;
  Probe probe;
  NodePtr group = makeSprite("group");
  // The whole group is built before it is attached, so one attach has to start three clips. A
  // parent's pose and script both come before its child's, and siblings follow in the order they
  // were added.
  ClipPtr outer = recordingClip("outer", 2, probe);
  outer->addChild(recordingClip("inner", 2, probe));
  group->addChild(outer);
  group->addChild(recordingClip("sibling", 2, probe));
  attach(rt.root(), group);
  EXPECT_EQ(probe.log, (Log{"outer pose 1", "outer script 1", "inner pose 1", "inner script 1", "sibling pose 1",
                            "sibling script 1"}));
}

TEST(ClipStart, StopInFrameOneKeepsTheClipAtRest) {
  Runtime rt;
  ClipPtr clip = makeClip("rest", 6);
  // Set before attach, since attaching is what runs the frame 1 script.
  clip->setFrameScript(1, [](Clip& c) { c.stop(); });
  attach(rt.root(), clip);
  // Ten ticks are no multiple of the six frames, so a clip that kept running would end on frame 5
  // and not look stopped by chance.
  for (int i = 0; i < 10; ++i) rt.tick();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
}

TEST(ClipTimeline, AdvancingFromTheLastFrameContinuesAtFrameOne) {
  Runtime rt;
  Probe probe;
  ClipPtr clip = recordingClip("c", 3, probe);
  attach(rt.root(), clip);
  // Drops the frame 1 entries written by attach, leaving only what the ticks cause.
  probe.log.clear();
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    rt.tick();
    frames.push_back(clip->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  // Coming round to frame 1 poses it and runs its script again, just like the other frames.
  EXPECT_EQ(probe.log, (Log{"c pose 2", "c script 2", "c pose 3", "c script 3", "c pose 1", "c script 1", "c pose 2",
                            "c script 2"}));
}

TEST(ClipTimeline, SingleFrameClipNeverAdvances) {
  Runtime rt;
  Probe probe;
  ClipPtr clip = recordingClip("still", 1, probe);
  attach(rt.root(), clip);
  for (int i = 0; i < 5; ++i) rt.tick();
  EXPECT_EQ(clip->currentFrame(), 1);
  // The frame number cannot tell staying from wrapping 1 to 1, but the log can: a wrap would add a
  // second pose and script.
  EXPECT_EQ(probe.log, (Log{"still pose 1", "still script 1"}));
}

TEST(ClipTimeline, StoppedClipStaysAndPlayResumesOnTheNextTick) {
  Runtime rt;
  ClipPtr clip = makeClip("c", 5);
  attach(rt.root(), clip);
  rt.tick();
  clip->stop();
  rt.tick();
  rt.tick();
  EXPECT_EQ(clip->currentFrame(), 2);
  // Play picks up from the frame where the clip stopped, so the next tick gives 3 and not 1.
  clip->play();
  rt.tick();
  EXPECT_EQ(clip->currentFrame(), 3);
}

// One goto call and the state expected right after it, with no tick in between.
struct GotoCase {
  const char* name;
  std::function<void(Clip&)> go;
  int frame;
  bool playing;
  // Holds only the entries caused by go, because the test clears the log after attach.
  Log log;
};

class ClipGoto : public ::testing::TestWithParam<GotoCase> {};

// The clip has frames 1 to 6, labels "loop" (3) and "end" (6), and no script on frame 5.
TEST_P(ClipGoto, AppliesThePoseAndRunsTheScriptBeforeReturning) {
  const GotoCase& c = GetParam();
  Runtime rt;
  Probe probe;
  ClipPtr clip = recordingClip("c", 6, probe);
  // recordingClip gave frame 5 a script; null takes it away and leaves the pose, which the
  // FrameWithoutScriptOnlyPoses case relies on.
  clip->setFrameScript(5, nullptr);
  clip->setLabel("loop", 3);
  clip->setLabel("end", 6);
  attach(rt.root(), clip);
  probe.log.clear();
  c.go(*clip);
  EXPECT_EQ(probe.log, c.log);
  EXPECT_EQ(clip->currentFrame(), c.frame);
  EXPECT_EQ(clip->isPlaying(), c.playing);
}

// The last two cases call gotoAndStop yet expect frame 1 and still playing: a refused target must
// leave the play state alone too. The prefix registers these as Cases/ClipGoto, apart from the
// plain ClipGoto tests below.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipGoto,
    ::testing::Values(
        GotoCase{"StopAtFrame", [](Clip& c) { c.gotoAndStop(4); }, 4, false, {"c pose 4", "c script 4"}},
        GotoCase{"PlayFromFrame", [](Clip& c) { c.gotoAndPlay(2); }, 2, true, {"c pose 2", "c script 2"}},
        GotoCase{"StopAtLabel", [](Clip& c) { c.gotoAndStop("end"); }, 6, false, {"c pose 6", "c script 6"}},
        GotoCase{"PlayFromLabel",
                 [](Clip& c) {
                   // Stopped first, so that playing afterwards can only come from gotoAndPlay.
                   c.stop();
                   c.gotoAndPlay("loop");
                 },
                 3,
                 true,
                 {"c pose 3", "c script 3"}},
        GotoCase{"FrameWithoutScriptOnlyPoses", [](Clip& c) { c.gotoAndStop(5); }, 5, false, {"c pose 5"}},
        GotoCase{"UnknownLabelChangesNothing", [](Clip& c) { c.gotoAndStop("missing"); }, 1, true, {}},
        GotoCase{"FrameZeroChangesNothing", [](Clip& c) { c.gotoAndStop(0); }, 1, true, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClipGoto, GotoAndPlayMovesOnFromTheNewFrame) {
  Runtime rt;
  ClipPtr clip = makeClip("c", 10);
  clip->setLabel("loop", 7);
  attach(rt.root(), clip);
  clip->gotoAndPlay("loop");
  rt.tick();
  EXPECT_EQ(clip->currentFrame(), 8);
  clip->gotoAndStop(2);
  rt.tick();
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(ClipGoto, ScriptThatStopsOnEveryFrameMakesACounter) {
  // A counter clip: each frame's script stops it, and the game steps it on with play().
  Runtime rt;
  ClipPtr counter = makeClip("brojac1", 4);
  for (int f = 1; f <= 4; ++f) counter->setFrameScript(f, [](Clip& c) { c.stop(); });
  attach(rt.root(), counter);
  // Attaching runs the frame 1 script, so the counter begins at rest on 1. Four rounds take it
  // through 2, 3 and 4 and back to 1.
  for (int expected : {2, 3, 4, 1}) {
    counter->play();
    rt.tick();
    // The second tick shows that the script's stop() held; otherwise the clip would be two frames
    // on.
    rt.tick();
    EXPECT_EQ(counter->currentFrame(), expected);
    EXPECT_FALSE(counter->isPlaying());
  }
}

}  // namespace
}  // namespace engine
