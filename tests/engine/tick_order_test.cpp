/*
 * Pins the order of work in a runtime step: timers and deferred events, then clips advancing, then
 * the tick list, then frame scripts, then tweens. A probe struct sets up two nested clips, a
 * sprite to tween and two tick handlers, all logging to one list together with the sprite's x, so
 * a phase out of turn shows as a misplaced line or a wrong number. Further tests cover the rules
 * of handler lists, the draining of deferred events and the delivery of ad events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/fixtures.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::Probe;
using Log = std::vector<std::string>;

// The probe of the tick: a clip holding a clip, both recording pose and scripts, a tweened
// sprite whose x every phase reads, and two tick handlers.
struct TickProbe {
  Runtime rt;
  Probe probe;
  // These pointers own the clips alongside the tree, so a test that wants a clip destroyed has to
  // reset them as well.
  ClipPtr outer = makeClip("outer", 3);
  ClipPtr inner = makeClip("inner", 3);
  Node* tweened = nullptr;

  TickProbe() {
    for (const ClipPtr& c : {outer, inner}) {
      // The callbacks keep the name and not the clip pointer. A pointer stored inside the clip's
      // own callbacks would keep the clip alive for good, and the removal test needs it to expire.
      const std::string name = c->name;
      c->setPose([this, name](Clip&, int f) { note(name + " pose " + std::to_string(f)); });
      for (int f = 1; f <= 3; ++f) {
        c->setFrameScript(f,
                          [this, name](Clip& clip) { note(name + " script " + std::to_string(clip.currentFrame())); });
      }
    }
    outer->addChild(inner);
    attach(rt.root(), outer);
    tweened = &rt.root().addChild(makeSprite("tweened"));
    rt.tickList().add({"tickA", [this] { note("tickA"); }});
    rt.tickList().add({"tickB", [this] { note("tickB"); }});
    // Drops whatever was logged during setup, so that a test sees only the lines of its own ticks.
    probe.log.clear();
  }

  void note(const std::string& what) {
    // The clips are attached before the sprite exists, so a note made at that time has no x to
    // read and prints -1.
    probe.log.push_back(what + " x=" + std::to_string(static_cast<int>(tweened ? tweened->x : -1)));
  }
};

TEST(TickOrder, ClipsThenTickListThenFrameScriptsThenTweens) {
  TickProbe t;
  t.rt.tweens().start(*t.tweened, {Property::X, 0, 100, 1.0}, t.rt.now());
  t.rt.step(500);
  // Every line reads x=0 although half of the tween's second has passed, because tweens are
  // updated after the scripts. Only then does x reach 100 * 1.087697, about 108.77.
  EXPECT_EQ(t.probe.log, (Log{"outer pose 2 x=0", "inner pose 2 x=0", "tickA x=0", "tickB x=0", "outer script 2 x=0",
                              "inner script 2 x=0"}));
  EXPECT_NEAR(t.tweened->x, 100 * backEaseOut(0.5), 1e-9);
}

TEST(TickOrder, FrameScriptSeesWhatTheTickHandlersDid) {
  TickProbe t;
  int seen = -1, value = 0;
  t.rt.tickList().add({"bump", [&] { value = 7; }});
  // Replaces the probe's script on the frame that inner reaches in this tick. The handler "bump"
  // is last on the tick list and must still come before it.
  t.inner->setFrameScript(2, [&](Clip&) { seen = value; });
  t.rt.tick();
  EXPECT_EQ(seen, 7);
}

TEST(TickOrder, ClipStartedByATickHandlerMovesOnFromTheNextTick) {
  TickProbe t;
  t.outer->stop();
  t.inner->stop();
  t.rt.tickList().add({"start", [&] { t.inner->play(); }});
  t.rt.tick();
  // Clips had already advanced when the handler called play, so this tick leaves inner where it
  // was.
  EXPECT_EQ(t.inner->currentFrame(), 1);
  t.rt.tick();
  EXPECT_EQ(t.inner->currentFrame(), 2);
}

TEST(TickOrder, ClipSentElsewhereByATickHandlerRunsOnlyTheScriptOfWhereItWent) {
  TickProbe t;
  t.inner->stop();
  t.rt.tickList().add({"jump", [&] { t.outer->gotoAndStop(1); }});
  t.rt.tick();
  // No line "outer script 2" appears: the jump came before the script phase, which runs the script
  // of the frame the clip is on by then. The second pose follows tickB because "jump" was added
  // last.
  EXPECT_EQ(t.probe.log, (Log{"outer pose 2 x=0", "tickA x=0", "tickB x=0", "outer pose 1 x=0", "outer script 1 x=0"}));
}

TEST(TickOrder, ClipStoppedByATickHandlerStillRunsTheFrameItReached) {
  TickProbe t;
  t.inner->stop();
  t.rt.tickList().add({"halt", [&] { t.outer->stop(); }});
  t.rt.tick();
  // Stopping keeps the clip from advancing later, but does not cancel the script of the frame it
  // reached earlier in the same tick.
  EXPECT_EQ(t.probe.log.back(), "outer script 2 x=0");
  t.rt.tick();
  EXPECT_EQ(t.outer->currentFrame(), 2);
}

TEST(TickOrder, ClipRemovedByATickHandlerRunsNoScript) {
  TickProbe t;
  Node* outer = t.outer.get();
  t.rt.tickList().add({"drop", [&] { t.rt.root().removeChild(outer); }});
  const NodeRef gone = t.inner;
  // With the probe's pointers gone the tree is the only owner, so the handler destroys both clips
  // between their pose and their script.
  t.inner.reset();
  t.outer.reset();
  t.rt.tick();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(t.probe.log, (Log{"outer pose 2 x=0", "inner pose 2 x=0", "tickA x=0", "tickB x=0"}));
}

TEST(TickOrder, ClipCreatedDuringTheTickWaitsForTheNextOne) {
  TickProbe t;
  ClipPtr late = makeClip("late", 5);
  t.rt.tickList().add({"spawn", [&] { attach(t.rt.root(), late); }});
  t.rt.tick();
  EXPECT_EQ(late->currentFrame(), 1);
  // Taken off so that the second tick does not attach the clip again.
  t.rt.tickList().remove("spawn");
  t.rt.tick();
  EXPECT_EQ(late->currentFrame(), 2);
}

TEST(TickOrder, StepDeliversTimersAndQueuedEventsBeforeTheTick) {
  Runtime rt;
  Log log;
  const Timers::Id id = rt.timers().create(100, [&] { log.push_back("timer"); });
  rt.timers().start(id, rt.now());
  rt.defer([&] { log.push_back("queued"); });
  rt.tickList().add({"tick", [&] { log.push_back("tick"); }});
  rt.step(100);
  ASSERT_EQ(log.size(), 3u);
  // Only the last place is checked, which leaves the order between the timer and the queued event
  // open.
  EXPECT_EQ(log.back(), "tick");
  EXPECT_EQ(rt.ticks(), 1);
  EXPECT_DOUBLE_EQ(rt.now(), 100);
}

TEST(TickOrder, QueuedEventsRunInArrivalOrderIncludingThoseTheyQueue) {
  Runtime rt;
  Log log;
  rt.defer([&] {
    log.push_back("first");
    // Goes behind "second", which is already waiting by the time this runs. One delivery call
    // keeps going until the queue is empty, so the later call finds nothing.
    rt.defer([&] { log.push_back("third"); });
  });
  rt.defer([&] { log.push_back("second"); });
  rt.deliverDeferred();
  EXPECT_EQ(log, (Log{"first", "second", "third"}));
  rt.deliverDeferred();
  EXPECT_EQ(log.size(), 3u);
}

TEST(TickList, ReadsAsNamesAndKeepsEachNameOnceInItsPlace) {
  HandlerList list;
  Probe probe;
  EXPECT_TRUE(list.add(probe.handler("on_enterFrame")));
  EXPECT_TRUE(list.add(probe.handler("followMouse")));
  EXPECT_TRUE(list.add(probe.handler("saveScore7b")));
  EXPECT_FALSE(list.add(probe.handler("on_enterFrame")));
  EXPECT_FALSE(list.add(probe.handler("saveScore7b")));
  EXPECT_EQ(list.names(), (Log{"on_enterFrame", "followMouse", "saveScore7b"}));

  EXPECT_TRUE(list.remove("followMouse"));
  EXPECT_FALSE(list.remove("followMouse"));
  EXPECT_FALSE(list.remove("neverThere"));
  // Once removed, a name counts as new and joins at the end instead of returning to its old place.
  EXPECT_TRUE(list.add(probe.handler("followMouse")));
  EXPECT_EQ(list.names(), (Log{"on_enterFrame", "saveScore7b", "followMouse"}));
  EXPECT_TRUE(list.contains("saveScore7b"));
  // Names are compared whole, so the beginning of a listed name does not match.
  EXPECT_FALSE(list.contains("saveScore7"));
}

TEST(TickList, RunsInListOrderEveryTick) {
  Runtime rt;
  Probe probe;
  for (const char* name : {"UGscore1", "Strelica1", "stats1a"}) rt.tickList().add(probe.handler(name));
  rt.tickList().add(probe.handler("UGscore1"));
  rt.tick();
  rt.tick();
  EXPECT_EQ(probe.log, (Log{"UGscore1", "Strelica1", "stats1a", "UGscore1", "Strelica1", "stats1a"}));
}

TEST(TickList, HandlerThatRemovesItselfLeavesTheRestRunning) {
  Runtime rt;
  Probe probe;
  rt.tickList().add({"once", [&] {
                       probe.log.push_back("once");
                       // The list changes while it is being run, and "after" must be neither
                       // skipped nor run twice in this tick.
                       rt.tickList().remove("once");
                     }});
  rt.tickList().add(probe.handler("after"));
  rt.tick();
  rt.tick();
  EXPECT_EQ(probe.log, (Log{"once", "after", "after"}));
}

TEST(AdHandlers, RunInRegistrationOrderWithTheEventAtHand) {
  Runtime rt;
  Log log;
  HandlerList& rewarded = rt.adHandlers(AdEventKind::Rewarded);
  rewarded.add({"onRewardReceived", [&] { log.push_back("onRewardReceived " + rt.currentAdEvent().rewardType); }});
  rewarded.add({"second", [&] { log.push_back("second"); }});
  // Refused because the name is taken, even though the function differs; the first one stays.
  rewarded.add({"onRewardReceived", [&] { log.push_back("duplicate"); }});
  rt.adHandlers(AdEventKind::ReceivedAd).add({"onReceiveAd", [&] { log.push_back("received"); }});
  AdEvent event;
  event.kind = AdEventKind::Rewarded;
  event.rewardType = "coins";
  event.rewardAmount = 50;
  rt.deliverAdEvent(event);
  EXPECT_EQ(log, (Log{"onRewardReceived coins", "second"}));
}

}  // namespace
}  // namespace engine
